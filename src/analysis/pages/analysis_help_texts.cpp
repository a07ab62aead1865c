// Help texts of the analysis step pages ("~" is a line break in the help pop-up).
#include "analysis/pages/analysis_help_texts.h"

namespace analysis {

// Read by position: slot 0 is empty and the texts run from 1 to 32. Near-identical neighbours are
// wordings for different tools, as in 5 to 7, 26 to 28 and 30 to 32, so merging two would shift
// the later slots. A comma ends an entry; without it two texts join, the rest move up one and the
// last slot becomes a null pointer, still compiling because the size is fixed. The wage advice
// adds benefits to the rate: $16.00 plus 10% is $17.60, and $24.00 plus 10% is $26.40.
const char* const DescriptionHelp[33] = {
    "",
    "This field keeps track of each analysis in the order that you enter them. It will "
    "automatically assign a new number each time you start a new analysis.~~Time saver: Use an old "
    "analysis to help you record a new one. From the Start page, select REVIEW A PAST ANALYSIS to "
    "see a list of past analyses. Open the old analysis and save it as a new one by clicking the "
    "SAVE AS NEW icon. Be sure to make the necessary changes in each step so that you are "
    "documenting correct information for the new analysis.",
    "Give the intervention a name that is easily identified when you need to update or review it. "
    "This name will appear in the list when you click on the REVIEW A PAST ANALYSIS button.",
    "There is unlimited space to describe the intervention here.",
    "List the main expenses for this intervention.",
    "List all the work units where the change will be made, i.e. department, work area, site, "
    "building, etc.",
    "List all the work units where the change will be made (i.e. department, shift, work area, "
    "site, team, plant, building, etc.).",
    "List all the work units where the change would be made (i.e. department, shift, work area, "
    "site, team, plant, building, etc.).",
    "Interventions can be aimed at one or more groups of workers. List all groups that will be "
    "affected by the intervention (e.g. front-line staff, administrative staff, supervisors, "
    "managers etc.).",
    "Interventions can be aimed at one or more groups of workers. List all groups that would be "
    "affected by the intervention (e.g. front-line staff, administrative staff, supervisors, "
    "managers etc.).",
    "List the workers affected by the intervention (e.g. full-time, part-time, temporary, etc.).",
    "List the workers that would be affected by the intervention (e.g. full-time, part-time, "
    "temporary, etc.).",
    "Describe the changes you expect the intervention to have on the frequency or cost of "
    "incidents (e.g. a reduction in the number of musculoskeletal disorder incidents and absence "
    "time). Remember that incidents can include near misses and general sickness absences.",
    "Describe the changes you expect the intervention would have on the frequency or cost of "
    "incidents (e.g. a reduction in the number of musculoskeletal disorder incidents and absence "
    "time). Remember that incidents can include near misses and general sickness absences.",
    "Describe the changes you expect the intervention to have on other important aspects of your "
    "organization, for example, productivity or staffing, client satisfaction, employee morale or "
    "perception of general health. Note that some of these items could be measured before and "
    "after the intervention using staff or client surveys.",
    "Describe the changes you expect the intervention to have on other important aspects of your "
    "organization, for example, productivity or staffing, client satisfaction,  employee morale or "
    "perception of general health. Note that some of these items could be measured using staff or "
    "client surveys.",
    "Describe the changes you expect the intervention would have on other important aspects of "
    "your organization, for example, productivity or staffing, client satisfaction, employee "
    "morale or perception of general health. Note that some of these items could be measured using "
    "staff or client surveys.",
    "The duration of the After period can be different from the duration of the Before period; the "
    "software will adjust the periods for the summary results. The Before and After periods should "
    "be long enough to capture several incidents in your workplace. The more incidents that are "
    "captured the more closely the analysis will reflect real changes caused by the intervention.",
    "The period of time should be long enough to capture several incidents in your workplace. The "
    "more incidents that are captured the more closely the analysis will reflect real changes "
    "caused by the intervention.",
    "The period of time should be long enough to capture several incidents in your workplace. The "
    "more incidents that are captured the better you can estimate changes that would occur with "
    "the potential intervention.",
    "The duration of the After period can be different from the duration of the Before period; the "
    "software will adjust the periods for the summary results The Before and After periods should "
    "be long enough to capture several incidents in your workplace. The more incidents that are "
    "captured the more closely the analysis will reflect real changes caused by the intervention.",
    "Separating groups by occupation allows you to enter different wages and work hours for each "
    "group. This will contribute to a more accurate analysis.  ~~More than one occupational group "
    "may be affected by the intervention. This field keeps track of each group in the order that "
    "you enter them. If you are entering hours and wages for more than one group use the arrow "
    "button to choose a new occupational group number and enter the occupation of those workers. "
    "There may only be one group in the intervention, in which case you may use the fields below "
    "to enter individuals’ wages and work hours.",
    "Separating groups by occupation allows you to enter different wages and work hours for each "
    "group. This will contribute to a more accurate analysis.~~More than one occupational group "
    "may be affected by the intervention. This field keeps track of each occupational group in the "
    "order that you enter them. If you are entering hours and wages for more than one occupational "
    "group use the arrow button to choose a new occupational group number and enter the occupation "
    "of those workers. There may only be one occupational group in the intervention, in which case "
    "you may use the fields below to enter individuals’ wages and work hours.",
    "Separating groups by occupation allows you to enter different wages and work hours for each "
    "group. This will contribute to a more accurate analysis.  ~~More than one occupational group "
    "may be affected by the potential intervention. This field keeps track of each occupational "
    "group in the order that you enter them. If you are entering hours and wages for more than one "
    "occupational group use the arrow button to choose a new occupational group number and enter "
    "the occupation of those workers. There may only be one occupational group in the potential "
    "intervention, in which case you may use the fields below to enter individuals’ wages and work "
    "hours.",
    "Separating groups by occupation allows you to enter different wages and work hours for each "
    "group. This will contribute to a more accurate analysis.",
    "This is a required field. Do not include vacation or holiday time.",
    "You only need to enter this if you expect changes in productivity as a result of the "
    "intervention (i.e. the intervention is expected to give greater output for the same number of "
    "work hours or the same output for fewer work hours). In Step 5: Productivity you will be able "
    "to enter the estimated change in productivity due to the intervention. ~~Wages for each "
    "occupational group must be the same in the before and after periods. For example, if the wage "
    "rate is $16.00/hr and benefit expenses are 10% enter $17.60/hr.",
    "You only need to enter this if you expect changes in productivity as a result of the "
    "intervention (i.e. the intervention is expected to give greater output for the same number of "
    "work hours or the same output for fewer work hours). In Step 5: Productivity you will be able "
    "to enter the estimated change in productivity due to the intervention.~~Wages for each "
    "occupational group must be the same in the Intervention Department and Non-intervention "
    "Department. Add benefit expenses to the hourly rate. For example if the wage rate is "
    "$16.00/hr and benefit expenses are 10% enter $17.60/hr.",
    "You only need to enter this if you expect changes in productivity as a result of the "
    "intervention (i.e. the intervention is expected to give greater output for the same number of "
    "work hours or the same output for fewer work hours). In Step 5: Productivity you will be able "
    "to enter the estimated change in productivity due to the intervention.~~Wages for each "
    "occupational group must be the same for the existing situation and the potential scenario. "
    "Add benefit expenses to the hourly rate. For example, if the wage rate is $16.00/hr and "
    "benefit expenses are 10% enter $17.60/hr.",
    "This is a required field. Enter the total number of overtime hours worked by this "
    "occupational group.",
    "You only need to enter this if you expect changes in productivity as a result of the "
    "intervention (i.e. the intervention is expected to give greater output for the same number of "
    "work hours or the same output for fewer work hours). In Step 5: Productivity you will be able "
    "to enter the estimated change in productivity due to the intervention.~~Wages for each "
    "occupational group must be the same in the before and after periods. Add benefit expenses to "
    "the hourly rate. For example, if the overtime wage rate is $24.00/hr and benefit expenses are "
    "10% enter $26.40/hr.",
    "You only need to enter this if you expect changes in productivity as a result of the "
    "intervention (i.e. the intervention is expected to give greater output for the same number of "
    "work hours or the same output for fewer work hours). In Step 5: Productivity you will be able "
    "to enter the estimated change in productivity due to the intervention.~~Wages for each "
    "occupational group must be the same in the Intervention Department and Non-intervention "
    "Department. Add benefit expenses to the hourly rate. For example: if the overtime wage rate "
    "is $24.00/hr and benefit expenses are 10%, enter $26.40/hr.",
    "You only need to enter this if you expect changes in productivity as a result of the "
    "intervention (i.e. the intervention is expected to give greater output for the same number of "
    "work hours or the same output for fewer work hours). In Step 5: Productivity you will be able "
    "to enter the estimated change in productivity due to the intervention.~~Wages for each "
    "occupational group must be the same for the existing situation and the potential scenario. "
    "Add benefit expenses to the hourly rate. For example, if the regular wage rate is $16.00/hr "
    "and the overtime wage rate is $24.00/hr and benefit expenses are 10%, then enter $26.40/hr.",
};

// Slot 0 is empty here too. Slots 1 and 2 concern dates, 3 to 9 the choices that narrow a
// retrieval, 10 to 12 incident costs and 13 to 27 intervention costs. New texts belong at the end,
// with the size raised, so that existing positions hold. Many cost texts state one sign rule,
// which must stay the same among them: extra cost is positive and a saving negative, so energy
// costs that fall by 500 are entered as -500. The curly quotation marks are not ASCII, so the
// file's encoding has to be kept when it is saved.
const char* const IncidentsHelp[28] = {
    "",
    "These dates will default to the dates you entered in Step 1: Intervention Description but you "
    "may adjust them if necessary.",
    "This date will default to the date you entered in Step 1: Intervention Description but you "
    "may adjust it if necessary.",
    "The software will retrieve incidents from the time period you indicated above. Choose which "
    "incident types you wish to include. It is possible to choose more than one.",
    "The software will retrieve incidents from the time period you indicated above. Choose which "
    "injuries or illnesses you wish to include. It is possible to choose more than one.",
    "The software will retrieve incidents from the time period you indicated above. Choose which "
    "affected body parts you wish to include. It is possible to choose more than one.",
    "The software will retrieve incidents from the time period you indicated above. Choose the "
    "incident cause or causes you wish to include. It is possible to choose more than one.",
    "The software will retrieve incidents from the time period you indicated above. Choose the "
    "occupational groups you wish to include. It is possible to choose more than one.",
    "The software will retrieve incidents from the time period you indicated above. Choose the "
    "category of worker you wish to include. It is possible to choose more than one.",
    "The software will retrieve incidents from the time period you indicated above. Choose the "
    "department, area, division, site, shift, or team you wish to include. It is possible to "
    "choose more than one.",
    "This is the total cost of all incidents included in this analysis. This includes the total "
    "indirect incident costs, absence costs and lost productivity costs during modified work. (The "
    "costs are taken from “Total” in Step 8: Summary Report of the Incident Cost Calculator for "
    "each incident.)  It does not include workers’ compensation claims costs, premiums or other "
    "insurance costs.",
    "The software has retrieved information you entered for incidents occurring in the Study "
    "period. The average cost per incident in the categories shown below is calculated from the "
    "total indirect incident costs, any absence costs, and any lost productivity costs during "
    "modified work. It does not include workers’ compensation claims costs, premiums or other "
    "insurance costs.~Estimate the number and cost of incidents with the potential intervention "
    "using information you gathered from journal articles, consultants or other workplaces about "
    "the intervention. Provide a justification for each estimate.",
    "This is the total cost of all incidents included in this analysis. This is a sum of the total "
    "indirect incident costs, any absence costs and any lost productivity costs during modified "
    "work. (The costs are taken from “Total” in Step 8: Summary Report of the Incident Cost "
    "Calculator for each incident.)  It does not include workers’ compensation claims costs, "
    "premiums or other insurance costs.",
    "Consider only increases or decreases in costs associated with the intervention. These may be "
    "one-time costs or ongoing costs associated with the intervention. If they are ongoing costs "
    "include only those that will be incurred during the after period. Give increased costs a "
    "positive sign and decreased costs a negative sign.",
    "Consider increases or decreases in equipment or infrastructure costs associated with the "
    "intervention. If the equipment or infrastructure would have been purchased under normal "
    "circumstances consider only extra costs incurred due to the intervention. Give increased "
    "costs a positive sign and decreased costs a negative sign.~~Advanced: For big purchases you "
    "might consider spreading the cost of the equipment or infrastructure over a number of years "
    "(i.e. amortize the costs). This is done because the benefits of a purchase are also spread "
    "out over a number of years. If you do this include only the amount that will be accounted for "
    "by your organization during the after period of the analysis.~~Advanced: If your organization "
    "borrowed money for the equipment or infrastructure you should consider adding interest costs "
    "incurred during the after period to this amount.",
    "Consider increases or decreases in equipment or infrastructure costs associated with the "
    "intervention. If the equipment or infrastructure would have been purchased under normal "
    "circumstances consider only extra costs incurred due to the intervention. Give increased "
    "costs a positive sign and decreased costs a negative sign. ~~Advanced: For big purchases you "
    "might consider spreading the cost of the equipment or infrastructure over a number of years "
    "(i.e. amortize the costs). This is done because the benefits of a purchase are also spread "
    "out over a number of years. If you do this include only the amount that will be accounted for "
    "by your organization during the after period of the analysis. ~~Advanced: If your "
    "organization borrowed money for the equipment or infrastructure you should consider adding "
    "interest costs incurred during the after period to this amount.",
    "Consider the cost of installing equipment for the intervention or setting up infrastructure "
    "or materials. Give increased costs a positive sign and decreased costs a negative sign.",
    "Consider increases or decreases in material costs associated with the intervention. Give "
    "increased costs a positive sign and decreased costs a negative sign.",
    "Consider only increases or decreases in energy costs associated with the intervention (e.g. "
    "costs due to energy consumption of equipment that is acquired or eliminated).  Give increased "
    "costs a positive sign and decreased costs a negative sign.",
    "This includes changes in ongoing costs associated with maintaining equipment associated with "
    "the intervention or other aspects of the intervention. Give increased costs a positive sign "
    "and decreased costs a negative sign.",
    "This includes costs associated with the disposal of old equipment that was replaced by new "
    "equipment purchased specifically for the intervention.",
    "This includes all other costs associated with the intervention that are not listed elsewhere. "
    "Give increased costs a positive sign and decreased costs a negative sign.",
    "Consider time spent in training for the intervention; both start-up and ongoing training.  "
    "Consider also increases or decreases in the time spent on orientation training due to the "
    "intervention. Give increased costs a positive sign and decreased costs a negative sign.",
    "Consider time spent researching and planning the intervention, as well as other activities "
    "and meetings during the planning stage.",
    "Consider time spent promoting the intervention and any material costs incurred to inform "
    "workers of the intervention not included elsewhere.",
    "Consider time spent implementing or monitoring the intervention and other related ongoing "
    "activities. For interventions related to disability management do not include costs already "
    "entered in the incident calculator database (e.g. time managing claims or the return to work "
    "process).",
    "Consider any amount paid to consultants advising on or assisting with the intervention.",
    "Consider any other external costs.",
};

// No empty slot here: the trailing letters give the positions, A being 0 and H being 7. Letters A
// to E say which turnover costs to leave out, F asks for an estimate, and G and H explain the
// adjustment to total hours. By the rule in G, the worked example's 58,200 hours before and 87,300
// after give a factor of 1.5, so turnover costs of 4,500 would count as 6,750. Some entries differ
// by little more than a blank or a full stop, yet they hold separate positions and cannot be
// dropped without moving the letters after them.
const char* const TurnoverHelp[8] = {
    "Do not include turnover costs directly associated with incidents that you included in this "
    "analysis (i.e. for each incident included in this analysis you may have already entered data "
    "in Step 5 of the Incident Cost Calculator, for example time to hire or train replacement "
    "workers after an incident). ~~Do not include training costs associated with the intervention "
    "included in Step 4: Intervention Costs",  // A
    "Do not include turnover costs directly associated with incidents that you included in this "
    "analysis (i.e. for each incident included in this analysis you may have already entered data "
    "in Step 5 of the Incident Cost Calculator, for example time to hire or train replacement "
    "workers after an incident).~~Do not include training costs associated with the intervention "
    "included in Step 4: Intervention Costs ",  // B
    "Do not include turnover costs directly associated with incidents that you included in this "
    "analysis (i.e. for each incident included in this analysis you may have already entered data "
    "in Step 5 of the Incident Cost Calculator, for example time to hire or train replacement "
    "workers after an incident). ",  // C
    "Do not include turnover costs directly associated with incidents included in this analysis "
    "(i.e. if you entered data in Step 5 of the Incident Cost Calculator on search costs to hire a "
    "replacement worker or other replacement costs after an incident do not enter it here).",  // D
    "Do not include turnover costs directly associated with incidents included in this analysis. "
    "(i.e. if you entered data in Step 5 of the Incident Cost Calculator on search costs to hire a "
    "replacement worker or other replacement costs after an incident do not enter it here).",  // E
    "Estimate the potential change in these costs using information you gathered from journal "
    "articles, consultants or other workplaces about the intervention. Provide a justification for "
    "each estimate. ",  // F
    "If the total hours worked in before period and after period are different the software "
    "adjusts the costs to the total hours worked by all groups in the after period. ",  // G
    "If there is a difference in the total hours worked in the Intervention Department and the "
    "Non-intervention Department the software adjusts the costs to the total hours worked in the "
    "Intervention Department. ",  // H
};

const char* const InsuranceHelp[10] = {
    "If you are not in an experience rating program leave these fields blank and scroll down "
    "to see estimated changes to your organization’s short- or long-term disability insurance "
    "costs. ",  // A
    "Find this on your Merit Rated Premium Rate Statement where the WIB calculates your "
    "INDIVIDUAL MERIT ADJUSTMENT. Your premiums are based on your rate group performance and "
    "your covered payroll.",  // B
    "If the total hours worked in the before period and after period are different the "
    "software adjusts the costs to the total hours worked by all groups in the after period. "
    "~~For CER firms the software estimates changes to insurance costs between the before and "
    "after period using the product of your total claim costs and the rating factors. ~~For "
    "MRP firms the software estimates changes to insurance costs between the before and after "
    "period using:  your average annual premiums, the number of claims you have entered for "
    "the two time periods and the Individual Merit Adjustment Table found on the back of the "
    "MRP Rate Statement. ~~A negative result means a decrease in your premiums, positive means "
    "an increase.",  // C
    "If the total hours worked in the Intervention Department and Non-intervention Department "
    "are different the software adjusts the costs to the total hours worked Intervention "
    "Department. ~~For CER firms the software estimates changes to insurance costs between the "
    "Non-intervention Department and the Intervention Department using the product of your "
    "total claim costs and the rating factors. ~~For MRP firms the software estimates changes "
    "to insurance costs between the Non-intervention and the Intervention Department: your "
    "average annual premiums, the number of claims you have entered for the two groups and the "
    "Individual Merit Adjustment Table found on the back of the MRP Rate Statement.~~A "
    "negative result means a decrease in your premiums, positive means an increase.",  // D
    "This is based on information from Step 6 of the ICC. It estimates insurance cost changes "
    "between the before and after period. If the total hours worked in the before period and "
    "after period are different the software adjusts the costs to the total hours worked by "
    "all groups in the after period.",  // E
    "This is based on information from Step 6 of the ICC. It estimates insurance cost changes "
    "between the before and after period.  If the total hours worked in the before period and "
    "after period are different the software adjusts the costs to the total hours worked by "
    "all groups in the after period.",  // F
    "This is based on information from Step 6 of the Incident Cost Calculator. It estimates "
    "insurance cost changes between the Non-Intervention Department and the Intervention "
    "Department. ~~If the total hours worked in the Intervention Department and "
    "Non-intervention Department are different the software adjusts the costs to the total "
    "hours worked Intervention Department. ",  // G
    "This is based on information from Step 6 of the Incident Cost Calculator. It estimates "
    "insurance cost changes between the Study group and the Intervention Department. ~~If the "
    "total hours worked in the Intervention Department and Non-intervention Department are "
    "different the software adjusts the costs to the total hours worked Intervention "
    "Department. ",  // H
    "For CER firms the software calculates changes to insurance costs in the potential "
    "scenario based on your estimate. It uses the difference between the total claim costs in "
    "the study period and the projected claim costs with the intervention and multiplies by "
    "the rating factor.~~For MRP firms the software calculates changes to insurance costs in "
    "the potential scenario based on your estimate.  It uses your average annual premiums, the "
    "number of claims in the study period, the estimated number of claims in the potential "
    "scenario, and the Individual Merit Adjustment Table found on the back of the MRP Rate "
    "Statement. ~~A negative result means a decrease in your premiums, positive means an "
    "increase.   ",  // I
    "This is based on information from Step 6 of the Incident Cost Calculator. It estimates "
    "insurance cost changes between the existing situation and the potential scenario. ",  // J
};

// Positions follow the letters, from A at 0 to X at 23; the letter stands after the comma and so
// belongs to the text before it. Several neighbours say the same for two periods and for two
// departments, such as H and I, J and K, L and M, or W and X, so a correction to one usually
// concerns the other. W and X work through the hours adjustment: 25,000 hours against 30,000 give
// 30/25 = 1.2, so a cost of 10,000 becomes 12,000. In Q and R a positive figure means savings
// exceeded the intervention's cost: 30,000 less 20,000 leaves 10,000.
const char* const SummaryHelp[24] = {
    "Taken from Step 2 of this analysis.",                             // A
    "Calculated from all groups entered in Step 2 of this analysis.",  // B
    "Taken from total labour costs for all groups in Step 4",          // C
    "Taken from total labour costs for all groups entered in Step 2. The Potential costs have been "
    "adjusted to reflect your estimated percent productivity change entered in Step 5.",  // D
    "Taken from incidents pulled into the analysis in Step 3",                            // E
    "This is calculated from absence time entered in Step 6 of the Incident Cost Calculator for "
    "each incident pulled into this analysis.",  // F
    "This is calculated from modified work time entered in Step 6 of the Incident Cost Calculator "
    "for each incident pulled into this analysis.",                                             // G
    "The total work hours have been adjusted to the After time period as stated above.",        // H
    "The total work hours have been adjusted to the Intervention Department as stated above.",  // I
    "The After period costs have been adjusted to reflect your estimated percent productivity "
    "change entered in Step 5. The labour costs in the Before period have been adjusted to the "
    "hours worked in the After period.",  // J
    "Taken from total labour costs for all groups entered in Step 2. Intervention Department costs "
    "have been adjusted to reflect your estimated percent productivity change entered in Step 5. "
    "The labour costs in the Non-intervention Department have been adjusted to the hours worked in "
    "the Intervention Department.",  // K
    "These costs are the total incident costs across all incidents pulled into this analysis. This "
    "includes the total indirect incident costs, absence costs and lost productivity costs during "
    "modified work. (The costs are taken from “Total” in Step 8: Summary Report of the Incident "
    "Cost Calculator for each incident.)  It does not include any increase or decrease in "
    "insurance costs, which are calculated below. The amount in the Before period has been "
    "adjusted to the hours worked in the After time period.",  // L
    "These costs are the total incident costs across all incidents pulled into this analysis. This "
    "includes the total indirect incident costs, absence costs and lost productivity costs during "
    "modified work. (The costs are taken from “Total” in Step 8: Summary Report of the Incident "
    "Cost Calculator for each incident.)  It does not include any increase or decrease in "
    "insurance costs, which are calculated below. The amount in the Non-intervention Department "
    "has been adjusted to the hours worked in the Intervention Department.",  // M
    "Taken from Step 4",                                                      // N
    "Taken from Step 6",                                                      // O
    "Taken from Step 7",                                                      // P
    "This is the change in all your costs between the two time periods minus the intervention "
    "costs. If the number is positive your organization has realized a return on your investments "
    "over the time of the intervention.",  // Q
    "This is the change in all your costs between the two groups minus the intervention costs. If "
    "the number is positive your organization has realized a return on your investments over the "
    "time of the intervention. ",  // R
    "This is the number of months it would take for the intervention to pay for itself based on "
    "the savings realized since the beginning of the After period.",  // S
    "This is the number of months it would take for the intervention to pay for itself based on "
    "the savings realized since the beginning of the intervention.",  // T
    "This is a ratio showing the monetary benefit realized in the After period for every dollar "
    "spent on the intervention. i.e. how many dollars your firm got back for every dollar spent. "
    "If the number is negative that means your firm’s costs were greater than the intervention’s "
    "benefit. Remember that this does not include non-monetary benefits such as improved morale, "
    "improved client relations and improved worker health not associated with productivity "
    "increases.",  // U
    "This is a ratio showing the monetary benefit realized in the Intervention Department for "
    "every dollar spent on the intervention ( i.e. how many dollars your firm got back for every "
    "dollar spent.) If the number is positive that means the intervention’s benefit was greater "
    "that your organization’s costs. Remember that this does not include non-monetary benefits "
    "such as improved morale, improved client relations and improved worker health not associated "
    "with productivity increases.",  // V
    "If the total hours worked by the group in the Before and After time periods are different, "
    "the amounts below are adjusted to the total hours worked in the After time period. For "
    "example: If the total work time in the Before period is 25,000 hours and the After period is "
    "30,000 hours the amounts are multiplied by the fraction 30/25.",  // W
    "If the total hours worked by the Intervention Department and Non-intervention Department are "
    "different, the amounts below are adjusted to the total hours worked in the Intervention "
    "Department. For example: If the total work time in the Non-intervention Department is 25,000 "
    "hours and the Intervention Department is 30,000 hours the amounts are multiplied by the "
    "fraction 30/25. ",  // X
};

}  // namespace analysis
