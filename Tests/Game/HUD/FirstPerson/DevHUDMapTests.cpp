// The HUD development map as content, played in this process: the player's first-person HUD is
// the content's, the director arms the player and fires at the dummy, the dummy hits back, and the
// once-a-second report gives the HUD's numbers, the reticle, the prompt and the interpreted text.

#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/StaticText.h"
#include "Misc/OutputDevice.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPHealthComponent.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace DevHUDMapTestsPrivate
{
// The director's lines while it lives.
class FReport : public FOutputDevice
{
public:
	FReport() { GLog->AddOutputDevice(this); }
	~FReport() override { GLog->RemoveOutputDevice(this); }
	FReport(const FReport&) = delete;
	FReport& operator=(const FReport&) = delete;

	void Serialize(const TCHAR* V, ELogVerbosity::Type /*Verbosity*/, const FName& Category) override
	{
		if (Category == FName(TEXT("LogDevHUD")))
		{
			Lines.Add(V);
		}
	}

	int32 Count(const TCHAR* Part) const
	{
		return Lines.FilterByPredicate([Part](const FString& Line) { return Line.Contains(Part); }).Num();
	}

	TArray<FString> Lines;
};
}

TEST(DevHUDMap, TheHUDReportsItsNumbersEverySecondWhileThePlayerAndTheDummyTradeShots)
{
	DevHUDMapTestsPrivate::FReport Report;
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevHUD");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	TestWorld.AdvanceSeconds(4.2);

	const AFPPCharacter* Player = Cast<AFPPCharacter>(TestWorld.GetPlayerController() ? TestWorld.GetPlayerController()->GetPawn() : nullptr);
	ASSERT_NE(Player, nullptr);
	const UFPPHudWidget* HUD = Player->FPPHUDWidget;
	ASSERT_NE(HUD, nullptr);
	EXPECT_EQ(HUD->GetClass()->GetName(), TEXT("WBP_FPPHud_C"));
	EXPECT_NE(HUD->CurrentPlayerWeapon, nullptr);
	EXPECT_EQ(HUD->FPPCharacter, Player);

	const FString All = FString::Join(Report.Lines, TEXT("\n"));
	EXPECT_EQ(Report.Count(TEXT(": health ")), 4) << *All;
	EXPECT_EQ(Report.Count(TEXT(": prompt page ")), 4) << *All;
	EXPECT_EQ(Report.Count(TEXT("prompt page 0 \"Open the crate\"")), 4) << *All;
	EXPECT_EQ(Report.Count(TEXT("keyboard \"Press <img id=\"E\"/> to open the crate.\"")), 4) << *All;
	// The game instance's icons name the pad's button for "Activate".
	EXPECT_EQ(Report.Count(TEXT("gamepad \"Press <img id=\"T_Pad_Xbox_X\"/> to open the crate.\"")), 4) << *All;
	EXPECT_GE(Report.Count(TEXT("hits back")), 1) << *All;
	ASSERT_NE(HUD->WB_StaticText_Health, nullptr);
	const float Shown = FCString::Atof(*HUD->WB_StaticText_Health->GetText().ToString());
	EXPECT_LT(Shown, 100.f) << "the dummy's answers show";
	EXPECT_GT(Shown, 0.f);
}
