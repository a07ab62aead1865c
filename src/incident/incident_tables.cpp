#include "incident/incident_tables.h"

namespace incident {

int IncidentRowCursor = 0;
int IncidentNoticeLabel = 0;
std::string ExampleIncidentTitle;

const std::vector<IncidentRow> IncidentPageRows[8] = {};
const std::array<ExampleIncident, 6> ExampleIncidents = {};
const std::vector<ExampleField> ExampleFields = {};
const std::vector<ExampleCategory> ExampleCategories = {};

std::string HourlyRateGuidance(int) {
  return "";
}

void ResetIncidentTables() {
  IncidentRowCursor = 0;
  IncidentNoticeLabel = 0;
  ExampleIncidentTitle.clear();
}

}  // namespace incident
