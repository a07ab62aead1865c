// The four tools, the facts about their pages that every floor shares, and the one way a step
// becomes a page, a tab and back.
#pragma once

#include <iterator>

#include "shared/globals.h"

namespace shared {

// Each value is the tool's record kind: the number the data file stores and the index of every
// per-kind table. A fifth tool takes the next value and a row of the frame table.
enum class Tool {
  Incident = RecordKindIncident,
  BeforeAfter = RecordKindBeforeAfter,
  ConcurrentGroups = RecordKindConcurrentGroups,
  PotentialIntervention = RecordKindPotentialIntervention,
};
inline constexpr Tool AllTools[] = {Tool::Incident, Tool::BeforeAfter, Tool::ConcurrentGroups,
                                    Tool::PotentialIntervention};
inline constexpr Tool AnalysisTools[] = {Tool::BeforeAfter, Tool::ConcurrentGroups,
                                         Tool::PotentialIntervention};

constexpr int KindOf(Tool tool) {
  return static_cast<int>(tool);
}
// The tool of record kind 1-4; a Debug build stops on any other kind.
Tool ToolOfKind(int kind);
bool IsToolKind(int kind);
constexpr bool IsAnalysis(Tool tool) {
  return tool != Tool::Incident;
}

// ---- Sections and tabs -------------------------------------------------------------------------
// The tab rows count their tabs from the right. Main row: the sections.
constexpr int SectionOwnAnalysis = 1, SectionIncident = 2, SectionAbout = 3, SectionHome = 4;
// Middle row of the own-analysis section: the three tools (see the frame table), then the options.
constexpr int OwnAnalysisOptionsTab = 4;
// Middle row of the about section.
constexpr int GlossaryTab = 1, ExamplesTab = 2, UnderstandingTab = 3, AboutMenuTab = 4;
// A tool's own tabs (the incident's middle row, an analysis's step row): its start page is tab 9,
// and its steps 1 to 8 are tabs 8 to 1.
constexpr int StartPageTab = 9;
constexpr int FirstStep = 1, LastStep = 8;
constexpr int StartPageStep = 0;  // the step number of the start page: TabOfStep gives its tab
constexpr int TabOfStep(int step) {
  return StartPageTab - step;
}
constexpr int StepOfTab(int tab) {
  return StartPageTab - tab;
}

// ---- The frame of each tool --------------------------------------------------------------------
// How a tool's step pages are numbered in its step-page and gadget tables: the page of step 1 and
// the direction in which the later steps follow.
struct StepPageNumbering {
  int firstStepPage;
  int direction;
};

// A tool whose start page and steps are the middle row itself, with no step row below it.
constexpr int StepsInMiddleRow = -1;

// What the floors below the application know of a tool's screen.
struct ToolFrame {
  Tool tool;
  int section;       // main tab
  int middleTab;     // its tab in the middle row, or StepsInMiddleRow
  TabRow* stepTabs;  // the row of its start page and steps
  int* screen;
  int* stepPages;  // by page, see numbering
  StepPageNumbering numbering;
  int optionTile;                // analyses: entry of AnalysisOptionTiles
  AnalysisGadgetTable* gadgets;  // analyses only
  AnalysisGroupTable* groups;    // analyses only
};

// Incident pages run from step 1 at page 0; analysis pages share their step tab's index.
inline constexpr StepPageNumbering IncidentPageNumbering = {0, 1};
inline constexpr StepPageNumbering AnalysisPageNumbering = {TabOfStep(FirstStep), -1};

// Indexed by record kind; row 0 is never a tool.
inline constexpr ToolFrame ToolFrames[] = {
    {},
    {
        .tool = Tool::Incident,
        .section = SectionIncident,
        .middleTab = StepsInMiddleRow,
        .stepTabs = &MiddleTabs,
        .screen = &ToolStates[RecordKindIncident].screen,
        .stepPages = ToolStates[RecordKindIncident].stepPages,
        .numbering = IncidentPageNumbering,
        .optionTile = 0,
        .gadgets = nullptr,
        .groups = nullptr,
    },
    {
        .tool = Tool::BeforeAfter,
        .section = SectionOwnAnalysis,
        .middleTab = 3,
        .stepTabs = &StepTabs,
        .screen = &ToolStates[RecordKindBeforeAfter].screen,
        .stepPages = ToolStates[RecordKindBeforeAfter].stepPages,
        .numbering = AnalysisPageNumbering,
        .optionTile = 1,
        .gadgets = &ToolStates[RecordKindBeforeAfter].gadgets,
        .groups = &ToolStates[RecordKindBeforeAfter].groups,
    },
    {
        .tool = Tool::ConcurrentGroups,
        .section = SectionOwnAnalysis,
        .middleTab = 2,
        .stepTabs = &StepTabs,
        .screen = &ToolStates[RecordKindConcurrentGroups].screen,
        .stepPages = ToolStates[RecordKindConcurrentGroups].stepPages,
        .numbering = AnalysisPageNumbering,
        .optionTile = 2,
        .gadgets = &ToolStates[RecordKindConcurrentGroups].gadgets,
        .groups = &ToolStates[RecordKindConcurrentGroups].groups,
    },
    {
        .tool = Tool::PotentialIntervention,
        .section = SectionOwnAnalysis,
        .middleTab = 1,
        .stepTabs = &StepTabs,
        .screen = &ToolStates[RecordKindPotentialIntervention].screen,
        .stepPages = ToolStates[RecordKindPotentialIntervention].stepPages,
        .numbering = AnalysisPageNumbering,
        .optionTile = 3,
        .gadgets = &ToolStates[RecordKindPotentialIntervention].gadgets,
        .groups = &ToolStates[RecordKindPotentialIntervention].groups,
    },
};

static_assert(std::size(ToolFrames) == KindCount && std::size(AllTools) == ToolCount,
              "every tool has its row in the frame table and its place in AllTools");

constexpr const ToolFrame& FrameOf(Tool tool) {
  return ToolFrames[KindOf(tool)];
}

// The page of a step (1-8) in the tool's step-page and gadget tables, and back.
constexpr int PageOfStep(Tool tool, int step) {
  StepPageNumbering n = FrameOf(tool).numbering;
  return n.firstStepPage + n.direction * (step - FirstStep);
}
constexpr int StepOfPage(Tool tool, int page) {
  StepPageNumbering n = FrameOf(tool).numbering;
  return FirstStep + (page - n.firstStepPage) * n.direction;
}
// The tab of a step (1-8, or 0 for the start page) in the tool's own row.
int StepTabGadget(Tool tool, int step);
// The analysis's tile on the own-analysis options page.
int OptionTileGadget(Tool tool);
// The tab index of the step on screen in the tool's own row.
int& CurrentStepTab(Tool tool);

// The tool whose step (not start page) is on screen; false when none is.
bool ToolStepShown(Tool* tool);

}  // namespace shared
