// The program's fonts by their look (face, points, weight and style), each the number of one
// entry of the font table that start-up loads and scales to the screen (app/main_window.cpp). Two
// pairs of entries look alike and keep numbers of their own.
#pragma once

#include "ui/look.h"

namespace shared {

constexpr ui::Font FontArial24{1};
constexpr ui::Font FontArial16{2};
constexpr ui::Font FontArial20Underlined{3};
constexpr ui::Font FontArial14{4};
constexpr ui::Font FontArial9Bold{5};
constexpr ui::Font FontArial22{6};
constexpr ui::Font FontArial16Underlined{7};
constexpr ui::Font FontArial10Underlined{8};
constexpr ui::Font FontGothic10{9};
constexpr ui::Font FontTimes12Bold{10};
constexpr ui::Font FontTimes12BoldUnderlined{11};
constexpr ui::Font FontQuicktype11Bold{12};
constexpr ui::Font FontQuicktype11BoldUnderlined{13};
constexpr ui::Font FontArial10Bold{14};
constexpr ui::Font FontCalibri12{15};
constexpr ui::Font FontTimes13Bold{16};
constexpr ui::Font FontArial12Bold{17};
constexpr ui::Font FontArial10{18};
constexpr ui::Font FontCalibri10Bold{19};
constexpr ui::Font FontCalibri12Bold{20};
constexpr ui::Font FontArial11Bold{21};
constexpr ui::Font FontArial12BoldUnderlined{22};
constexpr ui::Font FontArial10BoldUnderlined{23};
constexpr ui::Font FontArial11BoldUnderlined{24};
constexpr ui::Font FontArial14BoldUnderlined{25};
constexpr ui::Font FontArial16BoldUnderlined{26};
constexpr ui::Font FontArial16Bold{27};
constexpr ui::Font FontArial14Bold{28};
constexpr ui::Font FontArial15Bold{29};
constexpr ui::Font FontArial36{30};
constexpr ui::Font FontArial12{31};
constexpr ui::Font FontArial8Bold{32};
constexpr ui::Font FontArial28{33};
constexpr ui::Font FontRockwell13{34};
constexpr ui::Font FontRockwell11{35};
constexpr ui::Font FontRockwell28{36};
constexpr ui::Font FontRockwell15{37};
constexpr ui::Font FontArial15{38};
constexpr ui::Font FontArial13Bold{39};
constexpr ui::Font FontArial12BoldItalic{40};
constexpr ui::Font FontArial14Underlined{41};
constexpr ui::Font FontArial11BoldSecond{42};
constexpr ui::Font FontArial13{43};
constexpr ui::Font FontArial12BoldItalicSecond{44};
constexpr ui::Font FontArial14BoldItalic{45};
constexpr ui::Font FontVerdana12{46};
constexpr ui::Font FontArial11{47};
constexpr ui::Font FontArial75{50};
constexpr ui::Font FontArial75Underlined{51};
constexpr ui::Font FontArial75Bold{52};
constexpr ui::Font FontArial9{53};
constexpr ui::Font FontDialog{99};  // "MS Shell Dlg", the default font of every control

}  // namespace shared
