// The program started with "GamepadDebug=1": it boots the game's player classes and prints the
// pad readout, each line once while it stays the same.

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <string>

TEST(ViewportClientRun, GamepadDebugPrintsTheReadout)
{
	SaveRun::FTempFolder Folder("ViewportClientRun");
	std::string Log;
	ASSERT_EQ(SaveRun::RunProgram({"-saved=" + Folder.GetPath().string(), "-frames=5", "GamepadDebug=1"}, Folder.GetPath() / "run.log", Log), 0) << Log;
	EXPECT_NE(Log.find("MyPlayerController: 1"), std::string::npos) << Log;
	EXPECT_NE(Log.find("MyPlayerCameraManager: 1"), std::string::npos) << Log;
	EXPECT_NE(Log.find("MyHUD: 1"), std::string::npos) << Log;
	EXPECT_NE(Log.find("local player: MyLocalPlayer (viewport client MyViewportClient, player input MyPlayerInput)"), std::string::npos) << Log;
	for (const char* Line : {"USaveManagerComponent::UserIndex = 0", "UMyViewportClient::CurrentPlatformUserId = -1",
			 "UMyViewportClient::CurrentUserLogin = ", "ULocalPlayer::ControllerId = 0",
			 "UMyViewportClient::GamepadStatus = 1 (0 = Connected, 1 = Disconnected, 2 = IncorrectUserUnhandled, 3 = IncorrectUser)",
			 "User Focused Widget for USaveManagerComponent::UserIndex = ", "Keyboard Focused Widget = ", "Game Paused = 0",
			 "Input Mode = EInputMode::GameOnly"})
	{
		EXPECT_EQ(SaveRun::CountOccurrences(Log, Line), 1) << Line << "\n" << Log;
	}

	// Any other value, or none, leaves it off.
	for (const char* Switch : {"GamepadDebug=2", "GamepadDebug="})
	{
		ASSERT_EQ(SaveRun::RunProgram({"-saved=" + Folder.GetPath().string(), "-frames=2", Switch}, Folder.GetPath() / "off.log", Log), 0) << Log;
		EXPECT_EQ(Log.find("Game Paused = "), std::string::npos) << Switch << "\n" << Log;
	}
}
