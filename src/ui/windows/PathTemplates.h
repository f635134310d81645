/*
 * Gives each dialog scene as a full path, in the same folder/name form that PopMgr::GetRes joins
 * from its two arguments.
 */
#pragma once

#include <string_view>

// The scenes of the dialog boxes.
namespace PathTemplates {

inline constexpr std::string_view CONFIRM_POPUP = "UI/ConfirmBox";
inline constexpr std::string_view RATE_BOX = "UI/RateBox";
inline constexpr std::string_view QUIT_BOX = "UI/QuitBox";
inline constexpr std::string_view REWARDLUCKYBOX = "UI/RewardLuckyBox";
inline constexpr std::string_view REWARD_SHOW_BOX = "UI/RewardShowBox";
inline constexpr std::string_view UPDATE_NEW_VERSION_BOX = "UI/UpdateNewVersionBox";

}  // namespace PathTemplates
