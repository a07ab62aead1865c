/*
 * Holds the fixed content of an eight-page incident cost form, together with six worked examples
 * that can fill it in. Small helpers build the longer help texts as RTF, the texts go into one row
 * list per page, and those lists are copied into IncidentPageRows, indexed 0 to 7. The example
 * tables are laid out in columns, so one example number picks the same column in each table.
 * Objects here are constructed from top to bottom, so a text has to stand above the page that uses
 * it, and the pages above the array. The two mutable variables are put back by
 * ResetIncidentTables.
 */
#include "incident/incident_tables.h"

namespace incident {

using shared::CalculatedColour;
using shared::DarkBlueColour;
using shared::HeadingColour;
using shared::ResultColour;
using shared::RowColourA;
using shared::RowColourB;
using shared::SummaryBlueColour;

// Starts at 0, which is also the value ResetIncidentTables gives it. It is a plain mutable int
// with no locking, so code on several threads would have to arrange its own order of access.
int IncidentRowCursor = 0;
// Empty at start-up and again after ResetIncidentTables. Unlike the tables below it can be changed
// at run time, so an empty string has to be expected by whoever reads it.
std::string ExampleIncidentTitle;

namespace {

// Fills the colour column of the separator rows. The row initialisers are positional, so a
// separator still has to name a colour before its last two columns can be given.
constexpr ui::Colour kBlack{0};
// Stands in the fifth column of a row whose help text is empty. Rows with a help text carry a
// positive number there, so -1 cannot be confused with one of those. The two columns change
// together: a row that gains a help text also needs a positive number in place of this one, and a
// row that loses its text goes back to -1.
constexpr int kNoHelp = -1;
// Separators share this number, so it is not unique within a page: kPage5 has four of them and
// kPage7 has two. The other row numbers occur once per page, and 99 has to stay out of use for
// them, or a search by number could no longer tell a row from a separator.
constexpr int kSeparatorRow = 99;

// A complete RTF document in code page 1252: Verdana 11 pt, bullets in the Symbol font.
std::string Rtf(const std::string& body, int blanks) {
  // The body goes in unescaped, so callers write braces, backslashes and curly quotes as RTF codes
  // themselves. The space after \fs22 ends that control word; without it a body starting with a
  // digit would be read as part of the font size, which counts half-points. The trailing blanks
  // come after the closing brace, so they lengthen the string without adding to the document:
  // Rtf(x, 200) is 200 characters longer than Rtf(x, 0). A negative count would turn into a huge
  // size and make the string constructor throw.
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Verdana;}"
         "{\\f1\\fnil\\fcharset2 Symbol;}}\\viewkind4\\uc1\\pard\\f0\\fs22 " +
         body + "\\par}" + std::string(blanks, ' ');
}

// Makes a hanging indent: the left edge moves in by 360 twips (a quarter inch), the first line
// moves back by the same amount, and the tab carries the text to the indent, so wrapped lines
// align under the text and not under the bullet. The braces confine font 1 to the bullet
// character. Font 1 is defined by Rtf's font table, so the result has meaning only inside a body
// passed to Rtf. The indent stays in force after \par until the next \pard.
std::string Bullet(const std::string& text) {
  return "\\pard\\li360\\fi-360{\\f1\\'b7}\\tab " + text + "\\par";
}

// Same layout as Bullet with a plain hyphen as the mark, which needs no change of font. In
// "\fi-360-" the first hyphen is the minus sign of the indent, while the second ends the number
// and is printed as text.
std::string Dash(const std::string& text) {
  return "\\pard\\li360\\fi-360-\\tab " + text + "\\par";
}

// Puts a bold heading above a run of Bullet or Dash items. The closing \pard drops the hanging
// indent of the last item; without it a sentence added after the list, as in the overtime row of
// kPage4, would be indented like one more item. The space after \pard ends the control word, so
// that following text is not taken as part of its name.
std::string Costs(const std::string& items) {
  return "\\b Costs to consider\\b0\\par " + items + "\\pard ";
}

// Defined before kPage0 because that list copies the string while it is being constructed. After
// the bullets, \pard\par resets the indent and leaves an empty line, so the tip starts at the
// margin. The braces around "Tip:" limit the italics to that word.
const std::string kStep1Description =
    Rtf("There is unlimited space to describe the incident. Factors to consider:\\par " +
            Bullet("Was it a sudden event, or did it develop over time?") +
            Bullet("What was the worker doing, and where did it happen?") +
            Bullet("Which part of the body was afflicted, and how?") +
            Bullet("Was there any property or environmental damage?") +
            "\\pard\\par {\\i Tip:} you may copy this text from your incident report.",
        1);

// A plain text, not RTF: paragraphs are separated by ~~ and curly quotes are written as Unicode
// escapes, where the RTF texts use \par and \rquote. The two notations are not mixed within one
// string, and a new help text should keep to one of them. Like the description above, it has to be
// constructed before kPage0 copies it.
const std::string kIncidentType =
    "An incident is a work-related event in which an injury, illness or fatality occurred or "
    "could have occurred. An incident without an injury or illness is a near miss; a near miss "
    "also covers a non-compliance found in an inspection (such as an unguarded machine). General "
    "sickness absences and events with only property or environmental damage count as incidents "
    "too. If the incident fits none of the categories, choose \u201cother\u201d and describe "
    "it.~~Lost-time injuries or illnesses cause time lost from work after the day of the event, "
    "or lost wages. No-lost-time injuries or illnesses cause health-care costs but no lost "
    "wages.";

// Step 1 of the form. The columns are row number, row kind, caption, colour, a number that goes
// with the help text, and the help text itself. The row number is an identifier and not a
// position: here the numbers run 2, 3, 4, 5, 8, 10, 9, 6 and so on, and 1 does not occur. Moving a
// row therefore means moving its number with it, and code that looks for a row has to compare
// numbers instead of indexing the vector.
const std::vector<IncidentRow> kPage0 = {
    {2, kRowText, "Incident number", RowColourA, 290,
     "This field keeps track of incidents in the order that you enter them. It will "
     "automatically assign a sequential number each time you enter a new incident.~~Time saver: "
     "Use a past incident to help record a new incident: From the start page, select REVIEW A "
     "PAST INCIDENT, select an incident and save it as a new one by clicking the SAVE AS NEW "
     "icon. Be sure to make the necessary changes in each step so that you are documenting "
     "correct information about the new incident!"},
    {3, kRowText, "Alternate incident reference number", RowColourB, 290,
     "This field provides another way to reference incidents. It is optional. You might enter "
     "your organization\u2019s own identifying number or the number used in a document such as "
     "the workers\u2019 compensation claim number. Some examples of alternate numbers are: an "
     "incident or investigation report, an insurance claim report (if there is one)."},
    {4, kRowDate, "Incident date", RowColourA, 290,
     "Use the calendar program to choose a date or enter it manually. If you do not know the "
     "exact date or if the incident occurred over many days enter the closest date to the when "
     "the incident was reported at your workplace."},
    {5, kRowIncidentType, "Incident type", RowColourB, 290, kIncidentType},
    {8, kRowInjuryNature, "Nature of injury/illness", RowColourA, 290,
     "If the injury or illness does not fit any of categories in the menu, choose \u201cother"
     "\u201d and enter in your own."},
    {10, kRowBodyPart, "Body part affected", RowColourB, 290,
     "If the injury or illness does not fit any of categories in the menu, choose \u201cother"
     "\u201d and enter in your own. If there is more than one injury, choose \u201cmultiple body "
     "parts\u201d."},
    {9, kRowIncidentCause, "Incident cause", RowColourA, 290,
     "If the incident does not fit any of the categories in the menu, choose \u201cother\u201d "
     "and enter in your own. "},
    {6, kRowDescription, "Incident description", RowColourB, 290, kStep1Description},
    {7, kRowText, "Employee number", RowColourA, 290,
     "This field may not be relevant or you may wish to leave it blank."},
    {14, kRowName, "Department", RowColourB, 290,
     "Use this field to specify the department, area, division, building, site, plant, shift or "
     "team in which the incident took place."},
    {13, kRowWorkerCategory, "Category of worker", RowColourA, 290,
     "Temporary workers are employed on a project-by- project basis and/or for a limited time "
     "period to cover another worker\u2019s absence, as defined by a contract. Temporary workers "
     "also include casual/seasonal workers. Use the \u201cother\u201d category for volunteers, "
     "sub-contract workers, interns or visitors. "},
    {12, kRowName, "Occupation of worker", RowColourB, 290,
     "The tool keeps a list of the occupations that you enter. Enter a new occupation or choose "
     "from the list."},
    {15, kRowText, "Collective bargaining unit", RowColourB, 290,
     "Enter the union that the worker belongs to. This field may not be relevant or you may wish "
     "to leave it blank."},
};

// Step 2. Pages 1 to 4 share some numbers: 1 is the heading, 10 the free "other" cost, 12 the
// sub-total and 13 the grand total, with gaps where a page has fewer rows. Non-productive time is
// a caption with the help text and two sub-rows without one, since workers and supervisors have
// different rates. In example 0 that is 3 hours at 10.55 and 4 hours at 25.00, or 31.65 + 100.00 =
// 131.65, which a single row could hold only as an average.
const std::vector<IncidentRow> kPage1 = {
    {1, kRowHeading, "STEP 2: IMMEDIATE COSTS", HeadingColour, 571, HourlyRateGuidance(1)},
    {2, kRowTimeRate, "Time to provide first aid", RowColourA, 570,
     Rtf(Costs(Bullet("the first-aid provider\\rquote s time attending the injured employee") +
               Bullet("employees\\rquote  time arranging emergency services and "
                      "transportation") +
               Bullet("the first-aid provider\\rquote s time filling out a First Aid Record")),
         100)},
    {3, kRowTimeRate, "Time for transportation to hospital/clinic/home", RowColourB, 570,
     Rtf(Costs(Bullet("time to take the injured or ill person to a medical facility") +
               Bullet("time waiting for transportation") +
               Bullet("time remaining with the person at the facility")),
         200)},
    {4, kRowTimeRate, "Time to make the area safe", RowColourA, 570,
     Rtf(Costs(Bullet("workers\\rquote  time to make the area immediately safe (stopping "
                      "machinery, installing scaffolding or barriers)") +
               Bullet("workers\\rquote  time during evacuation or emergency rescue")),
         200)},
    {5, kRowCaption, "Other non-productive work time due to the incident", RowColourB, 570,
     Rtf("Enter the time costs of all employees who were temporarily not working because of the "
         "incident, if they are not recorded in any other field of any step. The time may be "
         "estimated.\\par\\par Do not include the injured employee\\rquote s wage cost.",
         0)},
    {6, kRowSubRow, "Workers", RowColourA, kNoHelp, ""},
    {7, kRowSubRow, "Supervisors and managers", RowColourB, kNoHelp, ""},
    {8, kRowCost, "Cost of first aid supplies and equipment", RowColourA, 570,
     "Enter the cost of first aid supplies and equipment used to assist the injured/ill worker "
     "directly after the incident. "},
    {9, kRowCost, "Cost of ambulance or taxi", RowColourB, 570,
     "Enter the cost of transporting the injured/ill worker home or to a clinic, or hospital. "
     "This might include mileage costs incurred by another worker."},
    {10, kRowOtherCost, "Other immediate costs", RowColourA, 570,
     "Enter any other relevant immediate costs"},
    {12, kRowSubTotal, "", RowColourA, kNoHelp, ""},
    {13, kRowGrandTotal, "", RowColourA, kNoHelp, ""},
};

// Step 3, numbered like page 1 but without 3, 6 and 11. Meetings follow the same pattern of one
// caption and two sub-rows: example 0 has 1 hour at 10.55 and half an hour at 25.00, or 10.55 +
// 12.50 = 23.05. In the RTF texts the first space after \rquote is swallowed as the end of the
// control word, so "workers\rquote  compensation" needs two spaces to show one, while
// "employer\rquote s" needs just one to show none.
const std::vector<IncidentRow> kPage2 = {
    {1, kRowHeading, "STEP 3: INVESTIGATION COSTS", HeadingColour, 571, HourlyRateGuidance(2)},
    {2, kRowTimeRate, "Time to investigate the incident", RowColourB, 570,
     Rtf(Costs(Bullet("time to interview the injured worker and witnesses, examine equipment, "
                      "photograph the site and take measurements") +
               Bullet("time to meet manufacturers, engineers and other specialists")),
         100)},
    {4, kRowTimeRate, "Time to complete related paperwork for your workplace", RowColourA, 570,
     "Consider the time to complete the internal investigation report, update other company "
     "records or accident book, payroll records, company report forms, etc."},
    {5, kRowTimeRate, "Time to complete related paperwork for other organizations", RowColourB, 570,
     Rtf(Costs(Bullet("external reporting forms such as insurance forms and the "
                      "employer\\rquote s report of injury or occupational disease (Form 7)") +
               Bullet("federal employment forms (record of employment)") +
               Bullet("reporting serious incidents to the provincial ministry of labour")),
         0)},
    {7, kRowCaption, "Other meetings to discuss the incident", RowColourA, 570,
     Rtf(Costs(Bullet("meetings with employees, worker representatives or safety committee "
                      "members about the accident, the findings of the investigation and "
                      "changes to procedures") +
               Bullet("meeting the injured employee and family") +
               Bullet("follow-up with the workers\\rquote  compensation board, a ministry of "
                      "labour officer or the police")),
         200)},
    {8, kRowSubRow, "Workers", RowColourB, kNoHelp, ""},
    {9, kRowSubRow, "Supervisors and managers", RowColourA, kNoHelp, ""},
    {10, kRowOtherCost, "Other investigation costs", RowColourB, 570,
     "Enter any other relevant investigation costs."},
    {12, kRowSubTotal, "", RowColourA, kNoHelp, ""},
    {13, kRowGrandTotal, "", RowColourB, kNoHelp, ""},
};

// Step 4. Rows of kind kRowCost take an amount, while kRowTimeRate rows take hours and a rate.
// Work by outside contractors is an amount even though its help speaks of their time: example 3
// fills it with the single text 350.00. The help for other non-productive time asks for hours that
// no other step has recorded, the same condition as on page 1, so the two texts should be changed
// together or users may enter the same hours twice.
const std::vector<IncidentRow> kPage3 = {
    {1, kRowHeading, "STEP 4: DAMAGE COSTS", HeadingColour, 571, HourlyRateGuidance(3)},
    {2, kRowTimeRate, "Time to assess damage", RowColourB, 570,
     Rtf(Costs(Bullet("time to determine the repairs or modifications that the investigation "
                      "calls for") +
               Bullet("time to determine whether equipment or parts need upgrading or "
                      "replacing")) +
             "Do not include the time to investigate the incident.",
         200)},
    {3, kRowTimeRate, "Time to repair or replace equipment", RowColourA, 570,
     "Enter the wage costs (including benefits) of workers performing the work. "},
    {4, kRowTimeRate, "Time to coordinate repair work", RowColourB, 570,
     Rtf(Costs(Bullet("time to coordinate purchases") +
               Bullet("time to coordinate modifications to equipment") +
               Bullet("time to coordinate production around the repair work")),
         0)},
    {5, kRowTimeRate, "Clean up time", RowColourA, 570,
     Rtf(Costs(Bullet("time to coordinate employees and cleaning equipment") +
               Bullet("time to clean up the site and dispose of damaged equipment")),
         100)},
    {6, kRowCost, "Cost of outside contractors", RowColourB, 570,
     Rtf(Costs(Bullet("contractors\\rquote  time to assess, repair, replace, clean up or "
                      "dispose of equipment")),
         0)},
    {7, kRowCost, "Costs to dispose of damaged equipment", RowColourA, 570,
     "Consider any disposal fees or transportation costs."},
    {8, kRowCost, "Cost of replacement parts, equipment, supplies and materials for clean up",
     RowColourB, 570,
     "Enter costs of replacing parts equipment, supplies damaged during the incident as well as "
     "the cost of materials for cleaning up. "},
    {9, kRowTimeRate, "Other non-productive work time due to clean up and repair work", RowColourA,
     570,
     "Enter the wage costs (including benefit expenses) of all workers temporarily not working "
     "during the disruption if not recorded under any of the other fields in any of the steps. "
     "In some cases you may have to estimate these costs.  Do not include the wage cost of the "
     "injured worker or any other workers whose time was already accounted for. "},
    {10, kRowOtherCost, "Other damage costs", RowColourB, 570,
     "Enter any other relevant damage costs"},
    {12, kRowSubTotal, "", RowColourA, kNoHelp, ""},
    {13, kRowGrandTotal, "", RowColourA, kNoHelp, ""},
};

// Step 5. The overtime row asks for the surcharge alone, because normal wages would have been paid
// anyway: at a normal 20.00 an hour, time-and-a-half pays 30.00 and the rate to enter is 10.00.
// Its long caption has a row kind of its own. The doubled && in the heading follows the Windows
// convention for captions, where a single & marks a keyboard shortcut and two give one visible
// ampersand.
const std::vector<IncidentRow> kPage4 = {
    {1, kRowHeading, "STEP 5: OVERTIME && WORKER REPLACEMENT COSTS", HeadingColour, 571,
     HourlyRateGuidance(4)},
    {2, kRowTwoLineTimeRate,
     "Overtime hours worked by team to maintain productivity (N.B. Include only the surcharge "
     "amount paid)",
     RowColourA, 570,
     Rtf(Costs(Bullet("the extra hours worked by all staff to keep normal productivity")) +
             "Only the overtime surcharge counts: with time-and-a-half, enter only the half-time "
             "part.",
         100)},
    {3, kRowTimeRate, "Time to hire or identify replacement worker", RowColourB, 570,
     Rtf(Costs(Dash("deciding whether existing workers can be relocated or a replacement must "
                    "be hired") +
               Dash("reviewing resumes and scheduling interviews") +
               Dash("interviewing or testing candidates") +
               Dash("coordinating training and orientation") +
               Dash("contacting an employment agency") + Dash("completing paperwork")),
         200)},
    {4, kRowTimeRate, "Time spent training replacement worker (trainer time)", RowColourA, 570,
     "Enter the trainer\u2019s time spent training a new or relocated worker. "},
    {5, kRowTimeRate, "Replacement worker's time spent in training (trainee time)", RowColourB, 570,
     "Enter the replacement worker\u2019s time spent in training. "},
    {6, kRowTimeRate, "Premium paid on wages for replacement worker", RowColourA, 570,
     "Enter wage costs above those normally paid to the worker being replaced."},
    {7, kRowCost, "Search costs to hire a replacement worker", RowColourB, 570,
     Rtf(Costs(Bullet("advertising costs") + Bullet("agency fees")), 200)},
    {10, kRowOtherCost, "Other replacement costs", RowColourA, 570,
     "Enter any other relevant replacement costs "},
    {12, kRowSubTotal, "", RowColourA, kNoHelp, ""},
    {13, kRowGrandTotal, "", RowColourA, kNoHelp, ""},
};

// Step 6, with two parallel blocks between separators. Absence uses rows 14 to 20 and modified
// work rows 21 to 27, so a modified-work row is its absence counterpart plus 7: 16 and 23 are both
// the workers' compensation portion. Their captions are identical, which is why these rows carry a
// seventh text naming the block. The portions divide the wages of the block's first row: example 0
// has 20 hours at 10.55, or 211.00, with 15 per cent from the workplace (31.65) and 85 per cent
// from compensation (179.35).
const std::vector<IncidentRow> kPage5 = {
    {1, kRowStep6Heading, "STEP 6: ABSENCE, MODIFIED WORK AND DISABILITY MANAGEMENT COSTS",
     HeadingColour, kNoHelp, ""},
    {29, kRowClaimCost,
     "If the incident is a workers' compensation claim, what is the total cost of the claim as "
     "identified on your claim cost statement?",
     RowColourA, 675,
     "This amount is used later, in an analysis of insurance costs; it is not calculated on this "
     "page.~~Leave it blank if there was no claim, or fill it in when the statement of the "
     "Workplace Insurance Board arrives.~~Firms in the Claims Experience Rating (CER) program "
     "find it on the CER Claim Cost Statement under Limited Claim Costs; firms in the Merit Rated "
     "Premium (MRP) program find it on the Accident Cost Statement."},
    {30, kRowRateGroup,
     "For CER firms, what is the rate group for the unit where this worker works?", RowColourB, 675,
     "Organizations in the Merit Rated Premium (MRP) program do not need to enter this item. "
     "Organizations in the CER program will find this on the CER FIRM SUMMARY STATEMENT. "},
    {kSeparatorRow, kRowSeparator, "", kBlack, kNoHelp, ""},
    {14, kRowWageTime, "Absence time and wage rate of injured/ill worker", RowColourA, 570,
     "Leave this blank if the worker was not absent.~~Enter the hours the worker was absent and "
     "the worker\u2019s normal hourly wage rate including benefit expenses. Then fill in the "
     "\u201cPortion paid\u201d rows below; their total percentage should add up to 100 per "
     "cent.~~A 15 per cent administration cost is applied to short-term and long-term disability "
     "to reflect average insurance administration charges."},
    {15, kRowPortion, "Portion paid by your workplace", RowColourA, 570,
     "This is the total wages paid to the absent worker by your workplace during the absence.  ",
     "Portion paid by your workplace, absence time"},
    {16, kRowPortion, "Portion paid by workers' compensation", RowColourA, kNoHelp, "",
     "Portion paid by workers' compensation, absence time"},
    {17, kRowPortion, "Portion paid by short-term disability insurance", RowColourA, kNoHelp, "",
     "Portion paid by short-term disability insurance, absence time"},
    {18, kRowPortion, "Portion paid by long-term disability insurance", RowColourA, kNoHelp, "",
     "Portion paid by long-term disability insurance, absence time"},
    {19, kRowPortion, "Portion unpaid", RowColourA, kNoHelp, "", "Portion unpaid, absence time"},
    {20, kRowTotalPercentage, "Total percentage", RowColourA, kNoHelp, "",
     "Total percentage, absence time"},
    {3, kRowWageAmount, "Absent worker's wages paid directly by your workplace", RowColourA,
     kNoHelp, ""},
    {kSeparatorRow, kRowSeparator, "", kBlack, kNoHelp, ""},
    {21, kRowWageTime, "Modified work time and wage rate of injured/ill worker", RowColourB, 570,
     "Leave this blank if the worker did no modified work.~~Enter the hours the worker spent on "
     "modified work and the hourly wage rate including benefits. Then fill in the \u201cPortion "
     "paid\u201d rows below; their total should be 100 per cent.~~Modified work is the duties a "
     "worker performs after returning from an absence due to illness or injury, in the old "
     "position with a lighter load or in other work while recovering. Include the time for "
     "follow-up health or medical appointments."},
    {22, kRowPortion, "Portion paid by your workplace", RowColourB, 570,
     "This is the wages paid directly by your workplace to the recovering worker for time "
     "performing modified work duties. ",
     "Portion paid by your workplace, modified work time"},
    {23, kRowPortion, "Portion paid by workers' compensation", RowColourB, kNoHelp, "",
     "Portion paid by workers' compensation, modified work time"},
    {24, kRowPortion, "Portion paid by short-term disability insurance", RowColourB, kNoHelp, "",
     "Portion paid by short-term disability insurance, modified work time"},
    {25, kRowPortion, "Portion paid by long-term disability insurance", RowColourB, kNoHelp, "",
     "Portion paid by long-term disability insurance, modified work time"},
    {26, kRowPortion, "Portion unpaid", RowColourB, kNoHelp, "",
     "Portion unpaid, modified work time"},
    {27, kRowTotalPercentage, "Total percentage", RowColourB, kNoHelp, "",
     "Total percentage, modified work time"},
    {4, kRowWageAmount, "Modified work time paid for directly by your workplace", RowColourB,
     kNoHelp, ""},
    {28, kRowOutputValue, "Estimated value of worker's output during time on modified work",
     RowColourB, 750,
     "Leave this blank if the worker did no modified work.~~This is the estimated value to your "
     "organization of the worker\u2019s contribution while on modified work, as a percentage of "
     "normal output. For example, a warehouse packer recovering from an arm injury might be "
     "valued at 75 per cent.~~The wages paid to the worker are not counted as costs in the total "
     "below, since they are costs normally incurred."},
    {6, kRowWageAmount,
     "Lost productivity costs paid for by the employer while worker is on modified work",
     RowColourB, 750,
     "This figure has been calculated based on your estimated value of worker\u2019s output "
     "while performing modified work duties, and the worker\u2019s wages. "},
    {kSeparatorRow, kRowSeparator, "", kBlack, kNoHelp, ""},
    {2, kRowStep6TimeRate,
     "Time spent by supervisor, manager and human resources managing the disability and return "
     "to work process",
     RowColourB, 570,
     Rtf("Leave this blank if there was no disability, modified work or return to work.\\par "
         "\\par " +
             Costs(Bullet("contacting the worker and the Workplace Insurance Board or another "
                          "workers\\rquote  compensation body about return-to-work activities "
                          "and dates") +
                   Bullet("coordinating modified work") +
                   Bullet("updating co-workers on the injured worker\\rquote s progress") +
                   Bullet("filing insurance claims and return-to-work reports")) +
             "\\par If more than one person managed the process, estimate an average hourly rate "
             "plus benefit expenses; enter the total hours in the TIME column and the rate in the "
             "RATE column. The time or wages may be estimated.",
         200)},
    {5, kRowStep6OtherCost, "Other disability management and return to work costs", RowColourA, 570,
     "Enter any other relevant disability management or return-to-work costs."},
    {kSeparatorRow, kRowSeparator, "", kBlack, kNoHelp, ""},
    {12, kRowStep6SubTotal, "Total disability management costs", RowColourA, 570,
     "This amount does not include absent worker\u2019s wages paid directly by your workplace "
     "from above, nor lost productivity costs during modified work time.  These two costs are "
     "only shown in Step 8: Summary.  "},
    {13, kRowStep6GrandTotal, "", RowColourA, kNoHelp, ""},
};

// Step 7, the three figures that the summary texts on page 7 refer back to. The margin is entered
// as a percentage, not as a fraction: the formula in the help cannot exceed 1 for costs of zero or
// more, yet the examples hold 3, 8.1 and 10. A revenue of 100 with costs of 97 gives 0.03, entered
// as 3.
const std::vector<IncidentRow> kPage6 = {
    {1, kRowStep7Heading, "STEP 7: BUSINESS PERFORMANCE AND HUMAN RESOURCES MEASURES",
     HeadingColour, kNoHelp, ""},
    {2, kRowProfitMargin, "Enter your average profit margin", RowColourA, 460,
     "Enter your average profit margin for the fiscal year in which the incident occurred. For "
     "new incidents the software will automatically default to the profit margin in the last "
     "entry but you may change it. Profit margin = (total revenue \u2013 total costs) / total "
     "revenue"},
    {3, kRowSalesPerDay, "Enter your average sales or revenue per day", RowColourB, 460,
     "Enter your average sales or revenue per day for the fiscal year in which the incident "
     "occurred. For new incidents the software will automatically default to the amount in the "
     "last entry but you may change it."},
    {4, kRowHoursPerYear, "Number of hours in a calendar year for a FTE worker", RowColourA, 460,
     "Enter the typical number of hours worked by a full-time worker in a calendar year. FTE "
     "stands for full-time equivalent and is the number of hours in a full-time position in one "
     "calendar year, for example 1800 hours. For new incidents the software will automatically "
     "default to the amount in the last entry but you may change it."},
};

// Step 8, the summary. Rows 2 to 6 carry the number of the step whose total they show, so 4 is the
// damage costs of Step 4. Numbers are local to a page: 12 is a sub-total on pages 1 to 5 but a
// heading here. As the help texts describe the last three measures, an indirect cost of 1,055 at a
// wage of 10.55 is 100 hours; against a year of 1,879 hours that is about 0.05 of a position, and
// against 211 of absence wages a proportion of 5. Without an absence there is no wage to compare
// with.
const std::vector<IncidentRow> kPage7 = {
    {1, kRowSummaryHeading, "SUMMARY OF COSTS", HeadingColour, 620,
     "These are your total costs calculated from steps 2 to 6."},
    {2, kRowStepTotal, "Immediate costs", CalculatedColour, kNoHelp, ""},
    {3, kRowStepTotal, "Investigation costs", CalculatedColour, kNoHelp, ""},
    {4, kRowStepTotal, "Damage costs", CalculatedColour, kNoHelp, ""},
    {5, kRowStepTotal, "Overtime && worker replacement costs", CalculatedColour, kNoHelp, ""},
    {6, kRowStepTotal, "Disability management costs", CalculatedColour, kNoHelp, ""},
    {kSeparatorRow, kRowSeparator, "", kBlack, kNoHelp, ""},
    {7, kRowTotal, "Total indirect incident costs (does not include impact on insurance premiums)",
     SummaryBlueColour, 620,
     "These are the total indirect incident costs calculated from the previous steps. Indirect "
     "incident costs do not include the absent worker\u2019s wages paid directly by your "
     "workplace nor lost productivity costs during modified work time."},
    {9, kRowTotal, "Absent worker\u2019s wages paid directly by your workplace", SummaryBlueColour,
     620,
     "This is the amount you entered in Step 6. It is the wages paid by your workplace to the "
     "worker during his/her absence."},
    {21, kRowTotal, "Lost productivity costs during modified work time", SummaryBlueColour, 620,
     "This is the cost in lost productivity during modified work you entered in Step 6.  It is "
     "based on your estimated value of the work being performed and the wages paid to the "
     "worker."},
    {kSeparatorRow, kRowSeparator, "", kBlack, kNoHelp, ""},
    {11, kRowFinalTotal, "Total", DarkBlueColour, 620,
     "This is the total cost of the incident without including the costs associated with "
     "increased WIB premiums due to the incident. It also does not include out-of-pocket costs "
     "of the worker not reimbursed by your organization or insurance, nor the pain, suffering "
     "and loss of enjoyment of life experienced by the injured worker, and her/his family, "
     "friends, and co-workers."},
    {12, kRowSummaryHeading, "HOW LONG WILL IT TAKE TO RECOVER THIS COST?", HeadingColour, kNoHelp,
     ""},
    {13, kRowMargins, "Profit margin", ResultColour, 460,
     "This is taken from the average profit margin entered in Step 7. Profit margins can change "
     "over a period of time so the software has provided a range with which to calculate how "
     "long it would take to recover the costs of the incident."},
    {14, kRowGrossSales, "Gross sales required to cover the incident costs", ResultColour, 460,
     "This is taken from the average sales or revenue per day entered in Step 7. "},
    {15, kRowWorkingDays, "Number of working days to cover the incident costs", ResultColour,
     kNoHelp, ""},
    {16, kRowSummaryHeading,
     "WHAT ARE THE INDIRECT COSTS OF THE INCIDENT RELATIVE TO THE WORKER'S WAGE COSTS?",
     HeadingColour, kNoHelp, ""},
    {18, kRowProductiveHours,
     "Hours of injured worker productive time the indirect incident cost represents", ResultColour,
     620,
     "This is the indirect cost of the incident represented in hours of work. This is calculated "
     "from the absent worker\u2019s wage entered in Step 6 and the total indirect incident costs "
     "from above. This is only relevant for lost-time incidents."},
    {19, kRowFullTimeEquivalents, "FTEs that the indirect incident costs represent", ResultColour,
     620,
     "This is the indirect cost of the incident in terms of one full-time equivalent position at "
     "your workplace.  This uses the absent worker\u2019s wages entered in Step 6, the number of "
     "work hours in calendar year for a FTE worker entered in Step 7 and the indirect incident "
     "costs from above to estimate the full-time equivalent of the incident costs. This is only "
     "relevant for lost-time incidents."},
    {20, kRowProportion, "Indirect incident cost as a proportion of wage value of time off work",
     ResultColour, 620,
     "This is the indirect cost of the incident in terms of the absent worker\u2019s wages and "
     "time off work entered in Step 6. It is only relevant for lost-time incidents."},
};

}  // namespace

// Returns the plain-text help for the headings of pages 1 to 4. The argument is the page index,
// one less than the step number in the heading, so Step 2 asks for page 1. The page lists above
// call this while they are being constructed, before most objects of this file exist. That works
// because the function builds its text from literals and locals; a std::string moved out to
// namespace scope below those lists would be read before its constructor had run.
std::string HourlyRateGuidance(int page) {
  // Shared by the four texts so that the figures stay the same on each page. They depend on one
  // another: (12 + 16) / 2 = 14, and 14 x 1.10 = 15.40, so changing a wage or the benefit
  // percentage means working out the later numbers again.
  const std::string example =
      "For example, if one worker earns $12.00/hr and another $16.00/hr, the average is $14.00. "
      "With benefit expenses of 10 per cent the rate is $14.00 x 1.10 = $15.40 an hour.";
  // Kept apart from the example because its place differs: pages 1 to 3 put it straight after the
  // example, page 4 puts it last. It has no space at either end, so the point of use supplies the
  // space or the ~~ before it.
  const std::string leaveOut =
      "Do not include workers\u2019 compensation or disability insurance in the benefit "
      "expenses.";
  // Each case returns a complete text with its own opening and closing sentences, suited to the
  // work on that page. The wording differs but the instruction is the same: total hours in the
  // TIME column, rate with benefits in the RATE column.
  switch (page) {
    case 1:
      return "If more than one worker performed a task, enter an average hourly rate plus "
             "benefit expenses.~~" +
             example + " " + leaveOut +
             "~~Enter the total hours in the TIME column and the hourly rate with benefits in "
             "the RATE column. The time may be estimated.";
    case 2:
      return "Where more than one worker took part in the investigation, enter their average "
             "hourly rate plus benefit expenses.~~" +
             example + " " + leaveOut +
             "~~Enter the total hours in the TIME column and the rate including benefits in the "
             "RATE column. You may estimate the time.";
    case 3:
      return "If several workers assessed, repaired or cleaned up, enter an average hourly rate "
             "plus benefit expenses.~~" +
             example + " " + leaveOut +
             "~~Enter the total hours in the TIME column and the rate with benefits in the RATE "
             "column. The time may be an estimate.";
    // The one case that separates the exclusion from the example. The ~~ therefore stands at the
    // end of the literal before leaveOut, making the exclusion a paragraph of its own.
    case 4:
      return "If more than one worker worked the hours, enter an average hourly rate plus "
             "benefit expenses.~~" +
             example +
             "~~Enter the total hours worked in the TIME column and the rate with benefits in the "
             "RATE column. The hours may be estimated.~~" +
             leaveOut;
    // Pages 0, 5, 6 and 7, and numbers outside the form, get an empty string instead of an error.
    // A mistyped page number in a heading row would therefore show up just as missing help.
    default:
      return "";
  }
}

// Copies the eight lists, so it has to stay below them: placed higher up, it would copy vectors
// that were not yet constructed. The position in the array is the page number, the same one
// HourlyRateGuidance takes, so the order of the names matters. Code in another source file should
// not read the array from its own static initialisers, because the order of construction between
// source files is not fixed.
const std::vector<IncidentRow> IncidentPageRows[8] = {kPage0, kPage1, kPage2, kPage3,
                                                      kPage4, kPage5, kPage6, kPage7};

// Short title and one-sentence description of each example. The position here is the example
// number, and it selects the column in ExampleFields and ExampleCategories: the robbery is 1, so
// its values are the second entry of each row there. Reordering these entries without reordering
// those columns would attach the figures to the wrong story. A seventh example would also mean
// raising the size 6 in the helpers below.
const std::array<ExampleIncident, 6> ExampleIncidents = {{
    {"Cook burns foot with oil",
     "A short-order cook suffers a burn after spilling hot oil on his foot"},
    {"Cashier traumatized by armed robber",
     "A cashier is traumatized when an armed robbery takes place"},
    {"Room attendant sprains back",
     "A hotel room attendant sprains her back while trying to lift a heavy table"},
    {"Worker suffers crushed leg",
     "A stone worker suffers a crushed leg when a heavy stone block falls on him"},
    {"Worker suffers head injuries from fall",
     "An automotive plant worker suffers head injuries after slipping on a greasy floor"},
    {"Worker hit by fork truck", "A worker is accidentally hit by a forklift"},
}};

namespace {

// Short names for the table below: one text, a time x rate pair, or a dash.
constexpr ExampleValue T(const char* text) {
  // The null second pointer marks a value with no rate. The text is passed as a pointer, so
  // callers should give it a string literal, which lives as long as the program. Keeping values as
  // text also preserves the leading zero of a reference such as "04376".
  return {text, nullptr};
}
// Hours first, then rate, both as they would be typed: P("0.25", "13.40") is a quarter of an hour
// at 13.40, or 3.35. Swapping the two compiles and gives the same product, but puts each number in
// the other's cell.
constexpr ExampleValue P(const char* hours, const char* rate) {
  return {hours, rate};
}
// A value with no text at all, which is different from an entered zero. The row for making the
// area safe uses both: example 1 has a dash, while examples 2 to 5 have P("0", "0"). The name
// starts with an underscore, which the language allows here because it is not in the global
// namespace.
constexpr ExampleValue _{};

// A field's text, or the hours and rate of a time x rate row.
ExampleField Texts(IncidentCell cell, const std::array<ExampleValue, 6>& values) {
  // Names the same cell twice because a single text has one destination; the entries should come
  // from T or be a dash. A list with more than six values does not compile, but a shorter one
  // does, and the missing examples at the end then become dashes without any warning.
  return {cell, cell, values};
}
// For rows whose hours and rate sit in two cells; the entries should come from P or be a dash. A T
// entry would compile as well, but it would leave the rate null beside filled-in hours.
ExampleField TimesAtRates(const TimeRateRow& row, const std::array<ExampleValue, 6>& values) {
  // The two cells line up with the two texts of P. For kFirstAidTime in example 3, "3" belongs to
  // row.hours and "21.50" to row.rate, which makes 64.50 of first-aid time.
  return {row.hours, row.rate, values};
}

}  // namespace

// Worked incidents 0 to 5 in columns.
const std::vector<ExampleField> ExampleFields = {
    // Step 1
    Texts(kAlternateReference,
          {T("04376"), T("07823"), T("04333"), T("04376"), T("052195"), T("03328")}),
    Texts(kEmployeeNumber, {T("2485"), T("2285"), T("8731"), T("135"), T("172"), T("351")}),
    Texts(kOccupation, {T("cook"), T("cashier"), T("attendant"), T("stone worker"),
                        T("plant worker"), T("machinist")}),
    Texts(kDepartment, {T("kitchen"), T("sales floor"), T("maintenance"), T("stoneworks"),
                        T("assembly line"), T("production")}),
    Texts(kBargainingUnit, {T("none"), T("none"), T("none"), T("none"), T("none"), T("none")}),
    // Step 2
    TimesAtRates(kFirstAidTime, {P("1", "13.35"), _, P("0.25", "13.40"), P("3", "21.50"),
                                 P("1.5", "25.00"), P("4.5", "16.75")}),
    TimesAtRates(kTransportationTime,
                 {P("3.5", "13.35"), _, P("3.5", "25.00"), P("4", "21.50"), P("4", "25.00"), _}),
    TimesAtRates(kMakeAreaSafeTime,
                 {P("1", "10.55"), _, P("0", "0"), P("0", "0"), P("0", "0"), P("0", "0")}),
    TimesAtRates(kNonProductiveWorkers, {P("3", "10.55"), P("32", "12.50"), _, P("12", "21.50"),
                                         P("13", "25.00"), P("3", "16.75")}),
    TimesAtRates(kNonProductiveSupervisors, {P("4", "25.00"), P("4", "25.00"), _, P("1", "65.70"),
                                             P("1", "88.20"), P("2", "63.45")}),
    Texts(kFirstAidSupplies, {T("10.00"), _, T("10.00"), T("85.00"), T("35.00"), T("25.00")}),
    Texts(kAmbulanceOrTaxi, {T("20.00"), _, T("25.00"), T("75.00"), T("75.00"), _}),
    // Step 3
    TimesAtRates(kInvestigationTime, {P("1", "25.00"), P("2.5", "25.00"), P("1", "25.00"),
                                      P("3", "44"), P("2", "44"), P("2", "44")}),
    TimesAtRates(kWorkplacePaperworkTime, {P("1", "25.00"), P("1", "25.00"), P("1", "25.00"),
                                           P("3", "65.70"), P("1", "88.20"), P("2", "63.45")}),
    TimesAtRates(kOtherOrganizationsPaperworkTime,
                 {P("1", "25.00"), P("1.5", "25.00"), P("1", "25.00"), P("2", "65.70"),
                  P("6", "88.20"), P("2", "63.45")}),
    TimesAtRates(kMeetingWorkers, {P("1", "10.55"), P("4.5", "12.50"), P("3", "13.40"),
                                   P("9", "21.50"), _, P("3", "16.75")}),
    TimesAtRates(kMeetingSupervisors, {P("0.5", "25.00"), P("0.5", "25.00"), P("0.5", "25.00"),
                                       P("1", "65.70"), _, P("1", "63.45")}),
    Texts(kOtherInvestigationCosts.description,
          {T("long distance call to equipment manufacturer"), _, _, _, _, _}),
    Texts(kOtherInvestigationCosts.cost, {T("7.50"), _, _, _, _, _}),
    // Step 4
    TimesAtRates(kAssessDamageTime, {P("1", "25.00"), _, _, P("2", "21.50"), _, _}),
    TimesAtRates(kRepairTime, {P("1", "25.00"), _, _, _, _, _}),
    TimesAtRates(kCoordinateRepairTime, {_, _, _, P("1", "65.70"), _, P("3", "63.45")}),
    Texts(kOutsideContractors, {_, _, _, T("350.00"), _, T("1500.00")}),
    Texts(kDisposalCosts, {_, _, _, _, _, T("300.00")}),
    Texts(kReplacementMaterials, {T("50.00"), _, _, T("500.00"), _, T("950.00")}),
    // Step 5
    TimesAtRates(kOvertimeHours, {_, P("16", "25.00"), _, P("4", "65.70"), _, P("3", "63.45")}),
    TimesAtRates(kHireReplacementTime, {P("1", "13.35"), P("3", "25.00"), _, _, P("10", "44"), _}),
    TimesAtRates(kTrainerTime, {_, P("16", "25.00"), P("1", "25.00"), P("8", "21.50"), _, _}),
    TimesAtRates(kTraineeTime, {_, P("16", "12.50"), P("1", "13.40"), P("8", "21.50"), _, _}),
    Texts(kOtherReplacementCosts.cost, {_, _, _, T("300.00"), _, T("300.00")}),
    // Step 6
    Texts(kClaimCost, {T("250"), T("575"), T("625"), T("8126"), T("560"), T("380")}),
    Texts(kRateGroup, {T("919"), T("641"), T("921"), T("485"), T("419"), T("485")}),
    TimesAtRates(kDisabilityManagementTime,
                 {P("1.5", "25.00"), _, _, P("5.5", "65.70"), P("2", "88.20"), _}),
    Texts(kOtherDisabilityManagementCosts.description,
          {T("Time spent managing the injury claim"), T("Time spent managing the injury claim"),
           T("Time spent managing the injury claim"), T("Time spent managing the injury claim"),
           T("Time spent managing the injury claim"), T("Time spent managing the injury claim")}),
    Texts(kOtherDisabilityManagementCosts.cost,
          {T("50.00"), T("125.00"), T("50.00"), T("1642.50"), T("150.00"), T("634.50")}),
    TimesAtRates(kAbsenceTimeAndWage, {P("20", "10.55"), P("36", "12.50"), P("40", "13.40"),
                                       P("37.5", "21.5"), P("15", "25.00"), P("16", "16.75")}),
    Texts(kAbsencePortions.byWorkplace, {T("15"), T("10"), T("15"), T("5"), _, _}),
    Texts(kAbsencePortions.byCompensation,
          {T("85"), T("85"), T("85"), T("95"), T("100"), T("100")}),
    TimesAtRates(kModifiedWorkTimeAndWage, {_, _, P("24", "13.40"), P("75", "21.5"), _, _}),
    Texts(kModifiedWorkPortions.byWorkplace, {_, _, T("100"), T("50"), _, _}),
    Texts(kModifiedWorkPortions.byCompensation, {_, _, _, T("50"), _, _}),
    Texts(kModifiedWorkOutputValue, {_, _, T("75"), T("50"), _, _}),
    // Step 7
    Texts(kProfitMargin, {T("3"), T("4"), T("10"), T("8.1"), T("8"), T("10")}),
    Texts(kSalesPerDay,
          {T("2740.00"), T("8219.00"), T("9905.00"), T("6500.00"), T("7500.00"), T("10000.00")}),
    Texts(kHoursPerYear, {T("1879"), T("1879"), T("1879"), T("1879"), T("1879"), T("1879")}),
};

// Choices for the category rows, with one line per entry of kCategoryRows and one column per
// example. The size comes from kCategoryRows, so a surplus line does not compile, but a missing
// one would be filled with default values unnoticed. The tag decides how the number is meant:
// {kByCode, 0} and {kByPosition, 0} are different choices even though both say 0, so a number
// cannot be moved from one kind to the other unchanged. Cause comes before body part here, the
// reverse of their order in kPage0.
const std::array<ExampleCategory, kCategoryRows.size()> ExampleCategories = {{
    // Incident type
    {{{{kByCode, 0}, {kByCode, 0}, {kByCode, 0}, {kByCode, 0}, {kByCode, 0}, {kByCode, 1}}}},
    // Nature of injury or illness
    {{{{kByCode, 6}, {kByCode, 3}, {kByCode, 1}, {kByCode, 9}, {kByCode, 0}, {kByCode, 1}}}},
    // Incident cause
    {{{{kByCode, 4}, {kByCode, 99}, {kByCode, 3}, {kByCode, 0}, {kByPosition, 10}, {kByCode, 99}}}},
    // Body part
    {{{{kByCode, 4}, {kByCode, 99}, {kByCode, 9}, {kByCode, 4}, {kByPosition, 0}, {kByCode, 3}}}},
    // Category of worker
    {{{{kByPosition, 0},
       {kByPosition, 0},
       {kByPosition, 0},
       {kByPosition, 0},
       {kByPosition, 0},
       {kByPosition, 0}}}},
}};

// Gives both mutable variables of this file the values they have at program start. The tables are
// const and need no reset. A mutable variable added here later has to be added to this function
// too, or its old value would survive a reset. Calling it repeatedly has no further effect.
void ResetIncidentTables() {
  // Matches the initial value in the definition at the top; if one of the two changes, the other
  // has to follow.
  IncidentRowCursor = 0;
  // Empties the string in place, so references to the object stay valid, while pointers previously
  // taken from its c_str() should not be used any more.
  ExampleIncidentTitle.clear();
}

}  // namespace incident
