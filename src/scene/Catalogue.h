#pragma once

// The names by which the logic reaches the artwork, held once. The artwork must provide each of
// them where it says; the loader refuses artwork that does not.

#include <array>
#include <string_view>

namespace scene {

// The main clip's frames: its two screens.
inline constexpr int GENDER_SCREEN = 1;
inline constexpr int PHOTO_SCREEN = 2;

// Gender screen.
inline constexpr std::string_view MALE_BTN = "maleBtn";
inline constexpr std::string_view FEMALE_BTN = "femaleBtn";
inline constexpr std::string_view TOP_BANNER = "topBanner";

// Photo screen.
inline constexpr std::string_view VIDEO_CONT = "videoCont";
inline constexpr std::string_view MAKE_BTN = "makeBtn";
inline constexpr std::string_view INSERT_BTN = "insertBtn";
inline constexpr std::string_view CAMERA_BTN = "cameraBtn";
inline constexpr std::string_view SCAN_BTN = "scanBtn";
inline constexpr std::string_view NET = "net";
inline constexpr std::string_view SHARE_BTN = "shareBtn";
inline constexpr std::string_view NEW_BTN = "newBtn";
inline constexpr std::string_view SEX_BTN = "sexBtn";

// The rate prompt overlay, one element on both screens.
inline constexpr std::string_view FEEDBACK = "feedback";
inline constexpr std::string_view FEEDBACK_BUTTON = "feedbackButton";
inline constexpr std::string_view FEEDBACK_MENU = "feedbackMenu";
inline constexpr std::string_view YES = "yes";
inline constexpr std::string_view NO = "no";

// Artwork classes with logic of their own.
inline constexpr std::string_view CLIP_CLASS = "Clip";
inline constexpr std::string_view SHARE_BUTTON_CLASS = "ShareButton";
inline constexpr std::string_view FEEDBACK_CLASS = "feedbackcopy_4";

inline constexpr std::array GENDER_ELEMENTS = { MALE_BTN, FEMALE_BTN, TOP_BANNER };
inline constexpr std::array PHOTO_ELEMENTS = { VIDEO_CONT, MAKE_BTN, INSERT_BTN, CAMERA_BTN, SCAN_BTN, NET, SHARE_BTN, NEW_BTN, SEX_BTN };

// Every element the logic registers press handlers on, as a dot path from the main clip. Each is
// a control a screen reader or a keyboard user must be able to find, so each needs a name.
inline constexpr std::array<std::string_view, 13> PRESSABLE_ELEMENTS = { "maleBtn", "femaleBtn", "topBanner", "makeBtn",
    "insertBtn", "cameraBtn", "scanBtn", "sexBtn", "newBtn", "shareBtn", "feedback.feedbackButton", "feedback.feedbackMenu.yes",
    "feedback.feedbackMenu.no" };

// scanBtn's frames.
inline constexpr int SCAN_FRAMES = 27;
inline constexpr int SCAN_READY = 1;
inline constexpr int SCAN_NO_FACE = 2;
inline constexpr int SCAN_SCANNING = 3;
inline constexpr int RESULTS_PER_GENDER = 12;
inline constexpr int FEMALE_RESULT_BASE = 3; // female results are frames 4 to 15
inline constexpr int MALE_RESULT_BASE = 15; // male results are frames 16 to 27

// net's frame at rest.
inline constexpr int NET_REST = 1;

// The picture area is a square of this side with its top-left corner at its own origin.
inline constexpr double PICTURE_AREA_SIDE = 460;

// Sound assets.
inline constexpr std::string_view CLICK_SND = "ClickSnd";
inline constexpr std::string_view SCAN_SND = "ScanSnd";
inline constexpr std::string_view COLOR_SND = "ColorSnd";
inline constexpr std::string_view BACK_SND = "BackSnd";
inline constexpr std::array SOUNDS = { CLICK_SND, SCAN_SND, COLOR_SND, BACK_SND };

}
