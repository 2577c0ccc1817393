// Numbers of the program's built-in resources and of the controls its dialog
// templates name. Every number a template or a lookup uses is written here
// once; the lists at the end let a test check the templates against it.
#pragma once

namespace wendrup::res {

// Dialog templates (":/DIALOG/<id>").
namespace dialogs {
// The number is the last part of the resource path, so changing one here also means renaming the
// resource. The compiler cannot notice a mismatch; it shows only when a lookup at run time finds
// nothing.
inline constexpr int kAbout = 100;
inline constexpr int kMain = 102;
inline constexpr int kInputForm = 132;
// The control numbers below have no group for the result panel, as CDlgBody2 creates its cells in
// code and numbers them with NextControlId().
inline constexpr int kResultPanel = 155;
}  // namespace dialogs

// Bitmaps (":/BITMAP/<id>"); a button's pair is its normal and pressed picture.
namespace bitmaps {
// One number serves both sizes of a picture: on a dense screen LoadBitmapResource tries 140 as
// :/BITMAP/140@2x and then as :/BITMAP/140. When neither loads, it returns a null pixmap.
inline constexpr int kTopEdge = 140;
inline constexpr int kBottomEdge = 141;
inline constexpr int kTopLeftCorner = 142;
inline constexpr int kTopRightCorner = 143;
inline constexpr int kBottomLeftCorner = 144;
inline constexpr int kBottomRightCorner = 145;
// The notice pictures are numbered right, left, middle, but their controls left, middle, right
// (1042 to 1044), so neither number can be worked out from the other.
inline constexpr int kNoticeRightCap = 156;
inline constexpr int kNoticeLeftCap = 157;
inline constexpr int kNoticeMiddle = 158;
inline constexpr int kTitleLogo = 161;
inline constexpr int kBannerLine = 162;
inline constexpr int kCalculator = 167;
// A pressed picture is not always the normal number plus one: the calculator has 167 and 169, the
// result button 190 and 191. Use the name, not arithmetic.
inline constexpr int kCalculatorPressed = 169;
inline constexpr int kCountUp = 171;
inline constexpr int kCountDown = 172;
inline constexpr int kInputBox = 174;
inline constexpr int kResult = 190;
inline constexpr int kResultPressed = 191;
inline constexpr int kSave = 192;
inline constexpr int kSavePressed = 193;
inline constexpr int kBack = 199;
inline constexpr int kBackPressed = 200;
inline constexpr int kInputBoxCancel = 201;
inline constexpr int kStartOver = 202;
inline constexpr int kStartOverPressed = 203;
}  // namespace bitmaps

// The program icon (":/ICON/128"), the banner picture (":/GIF/184") and the
// report template (":/TXT/188").
inline constexpr int kProgramIcon = 128;
// A number means something only together with its type: LoadResourceBytes needs both "GIF" and 184
// to reach :/GIF/184.
inline constexpr int kBannerGif = 184;
inline constexpr int kReportTemplate = 188;

// String-table entries (":/STRING/<id>").
namespace strings {
inline constexpr int kAboutMenuItem = 101;
inline constexpr int kSocketsFailed = 103;
// LoadStringResource reads :/STRING/57344 as UTF-8 and trims it, so spaces or a line end around
// the text do not reach the title.
inline constexpr int kApplicationTitle = 57344;
}  // namespace strings

// Controls of the dialog templates.
namespace controls {
// Being negative, it cannot equal any other control number here, as those are all positive.
inline constexpr int kNone = -1;  // a control nothing looks up
inline constexpr int kOk = 1;
// Main window.
inline constexpr int kTitleLogo = 161;
inline constexpr int kFrame = 1000;
inline constexpr int kBanner = 1001;
inline constexpr int kResultButton = 1022;
inline constexpr int kCalculatorButton = 1023;
// The frame's controls run in a different order from its bitmaps: the top left corner is 1024 and
// 142, the top edge 1025 and 140. A fixed offset between the two ranges would therefore pick the
// wrong picture.
inline constexpr int kTopLeftCorner = 1024;
inline constexpr int kTopEdge = 1025;
inline constexpr int kTopRightCorner = 1026;
inline constexpr int kBottomEdge = 1027;
inline constexpr int kBottomLeftCorner = 1028;
inline constexpr int kBottomRightCorner = 1029;
inline constexpr int kStartOverButton = 1030;
// Unlike the top and bottom edges, the left and right ones have no picture of their own among the
// bitmaps above.
inline constexpr int kLeftEdge = 1031;
inline constexpr int kRightEdge = 1032;
inline constexpr int kNotice = 1041;
inline constexpr int kNoticeLeftCap = 1042;
inline constexpr int kNoticeMiddle = 1043;
inline constexpr int kNoticeRightCap = 1044;
inline constexpr int kBannerLine = 1045;
inline constexpr int kSeparator = 1048;
inline constexpr int kSaveButton = 1049;
// About box.
inline constexpr int kCredits = 1051;
inline constexpr int kVersion = 1052;
}  // namespace controls

// Every name above by kind, for checking the templates and resources.
inline constexpr int kAllDialogs[] = {dialogs::kAbout, dialogs::kMain, dialogs::kInputForm,
                                      dialogs::kResultPanel};
// The lists are kept by hand: a new constant is checked only once it is added to the list of its
// kind. The array's length follows from its entries, so there is no count to update.
inline constexpr int kAllBitmaps[] = {bitmaps::kTopEdge,
                                      bitmaps::kBottomEdge,
                                      bitmaps::kTopLeftCorner,
                                      bitmaps::kTopRightCorner,
                                      bitmaps::kBottomLeftCorner,
                                      bitmaps::kBottomRightCorner,
                                      bitmaps::kNoticeRightCap,
                                      bitmaps::kNoticeLeftCap,
                                      bitmaps::kNoticeMiddle,
                                      bitmaps::kTitleLogo,
                                      bitmaps::kBannerLine,
                                      bitmaps::kCalculator,
                                      bitmaps::kCalculatorPressed,
                                      bitmaps::kCountUp,
                                      bitmaps::kCountDown,
                                      bitmaps::kInputBox,
                                      bitmaps::kResult,
                                      bitmaps::kResultPressed,
                                      bitmaps::kSave,
                                      bitmaps::kSavePressed,
                                      bitmaps::kBack,
                                      bitmaps::kBackPressed,
                                      bitmaps::kInputBoxCancel,
                                      bitmaps::kStartOver,
                                      bitmaps::kStartOverPressed};
inline constexpr int kAllIcons[] = {kProgramIcon};
inline constexpr int kAllStrings[] = {strings::kAboutMenuItem, strings::kSocketsFailed,
                                      strings::kApplicationTitle};
// The qualifier decides which number is meant: kTopEdge is 1025 as a control but 140 as a bitmap,
// while kTitleLogo is 161 as both. Listing kNone makes -1 a known number for templates too.
inline constexpr int kAllControls[] = {controls::kNone,
                                       controls::kOk,
                                       controls::kTitleLogo,
                                       controls::kFrame,
                                       controls::kBanner,
                                       controls::kResultButton,
                                       controls::kCalculatorButton,
                                       controls::kTopLeftCorner,
                                       controls::kTopEdge,
                                       controls::kTopRightCorner,
                                       controls::kBottomEdge,
                                       controls::kBottomLeftCorner,
                                       controls::kBottomRightCorner,
                                       controls::kStartOverButton,
                                       controls::kLeftEdge,
                                       controls::kRightEdge,
                                       controls::kNotice,
                                       controls::kNoticeLeftCap,
                                       controls::kNoticeMiddle,
                                       controls::kNoticeRightCap,
                                       controls::kBannerLine,
                                       controls::kSeparator,
                                       controls::kSaveButton,
                                       controls::kCredits,
                                       controls::kVersion};

}  // namespace wendrup::res
