// The bottom bar that every tool shows under its step pages.
#pragma once

namespace shared {

// What differs between the tools' bars.
struct StepBarTexts {
  const char* printTooltip;
  const char* deleteTooltip;  // nullptr: no tooltip
  const char* finishAnother;  // caption of the first finish button
  const char* deleteName;     // what a screen reader calls the delete button
};

// Builds the bar of tool `kind` at the bottom of `screen` (the current parent): step count,
// "FINISHED!", the six picture buttons and the three finish buttons; fills the bar's entries of
// the kind's ToolState.
void BuildStepBar(int kind, int screen, const StepBarTexts& texts);

}  // namespace shared
