// The front page with its three section tiles, and the page of the three analysis options.
#pragma once

namespace app {

void BuildHomePage();                // inside the current parent (FrontPage)
void BuildOwnAnalysisOptionsPage();  // inside ContentContainer

}  // namespace app
