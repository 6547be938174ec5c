// The console's scripts from the saved-data folder, the names content gives actor classes, the
// commands a packaged game ignores, and the free camera the debug camera flies.

#include "CheatsTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/TimeDilationManager.h"
#include "Debug/FreeCameraController.h"
#include "Debug/FreeCameraPawn.h"
#include "Debug/MyCheatManager.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/PlayerInput.h"
#include "HUD/HUDWidget.h"
#include "Kismet/KismetSystemLibrary.h"
#include "Misc/FileHelper.h"
#include "Player/FPPCharacter.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "ScopedSavedDirOverride.h"
#include "UObject/UObjectGlobals.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/ChipItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace CheatScriptAndCameraTestsPrivate
{
// A saved-data folder of its own for one test, removed at its end.
class FTempSavedFolder
{
public:
	FTempSavedFolder()
		: Path(std::filesystem::temp_directory_path() / ("CheatsSaved_" + std::to_string(::getpid()) + "_" + std::to_string(++Counter)))
		, Override(FString(Path.string().c_str()) + TEXT("/"))
	{
		std::filesystem::create_directories(Path);
	}
	~FTempSavedFolder()
	{
		std::error_code Error;
		std::filesystem::remove_all(Path, Error);
	}

	void Write(const std::string& Name, const std::string& Text) const
	{
		std::ofstream(Path / Name, std::ios::binary) << Text;
	}

	std::filesystem::path Path;

private:
	static inline int32 Counter = 0;
	FScopedSavedDirOverride Override;
};

// The packaged-build switch thrown for a scope.
struct FScopedPackagedBuild
{
	explicit FScopedPackagedBuild(bool bPackaged) { UKismetSystemLibrary::SetPackagedForDistributionOverride(bPackaged); }
	~FScopedPackagedBuild() { UKismetSystemLibrary::SetPackagedForDistributionOverride(false); }
};

// A HUD whose ShowHUD records its flags and whether the player was back on (or still on) its own
// controller at the call.
UClass* OrderRecordingHUDClass()
{
	static UClass* Class = nullptr;
	if (!Class)
	{
		Class = UClass::CreateDerivedClass(UHUDWidget::StaticClass(), nullptr, TEXT("CheatsOrderRecordingHUD_C"));
		Class->SetFunctionHandler(TEXT("ShowHUD"), [](UObject* Object, void* Parms)
		{
			const bool* Flags = static_cast<const bool*>(Parms);
			const APlayerController* Owner = Cast<APlayerController>(Object->GetOuter());
			const bool bOwnerHasPlayer = Owner && Owner->Player;
			FCheatsEventLog::Get().Add(FString::Printf(TEXT("ShowHUD(%d,%d,%d) %s"), Flags[0], Flags[1], Flags[2],
				bOwnerHasPlayer ? TEXT("player") : TEXT("camera")));
		});
	}
	return Class;
}
}

using namespace CheatScriptAndCameraTestsPrivate;

TEST(CheatScripts, LoadFileRunsTheFileLinesAndDropsEmptyOnes)
{
	FTempSavedFolder Saved;
	FCheatsScene Scene;
	AMyGameState* State = Scene.GetState();
	UPlayerProgressionManager* Progression = Scene.GetProgression();
	ASSERT_TRUE(State && Progression);
	State->Money = 0;
	Progression->ExpToAchieveNextLevel = {1000};
	Progression->ExpPointsOnCurrentLevel = 0;

	Saved.Write("cheats.txt", "Money 7\n\nExp 3\n");
	FScopedLogCapture Log;
	EXPECT_EQ(Scene.Run(TEXT("LoadFile cheats.txt")), TArray<FString>());
	EXPECT_EQ(State->Money, 7);
	EXPECT_EQ(Progression->ExpPointsOnCurrentLevel, 3);
	// Each line it runs is logged.
	EXPECT_TRUE(Log.Contains(TEXT("LoadFile cheats.txt: Money 7")));
	EXPECT_TRUE(Log.Contains(TEXT("LoadFile cheats.txt: Exp 3")));

	// A file of exactly the size limit still runs; a line ending in a carriage return too.
	const std::string Line = "Money 1\r\n";
	Saved.Write("limit.txt", Line + std::string(UMyCheatManager::MaxLoadFileBytes - Line.size(), '\n'));
	EXPECT_EQ(Scene.Run(TEXT("LoadFile limit.txt")), TArray<FString>());
	EXPECT_EQ(State->Money, 8);

	// A script that loads itself runs once.
	Saved.Write("loop.txt", "Money 2\nLoadFile loop.txt\n");
	Scene.Run(TEXT("LoadFile loop.txt"));
	EXPECT_EQ(State->Money, 10);
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("LoadFile loop.txt: already running")));
}

TEST(CheatScripts, LoadFileRefusesAnythingButASmallFileOfTheSavedFolder)
{
	FTempSavedFolder Saved;
	FCheatsScene Scene;
	AMyGameState* State = Scene.GetState();
	ASSERT_NE(State, nullptr);
	State->Money = 0;

	Saved.Write("big.txt", "Money 5\n" + std::string(UMyCheatManager::MaxLoadFileBytes, '\n'));
	std::filesystem::create_directories(Saved.Path / "sub");
	Saved.Write("sub/inner.txt", "Money 5\n");
	// One above the saved-data folder, reachable with "..".
	const std::filesystem::path Outside = Saved.Path.parent_path() / (Saved.Path.filename().string() + "_outside.txt");
	std::ofstream(Outside) << "Money 5\n";
	const FString Absolute(Outside.string().c_str());

	const FString Refused[] = {
		TEXT("missing.txt"),
		TEXT("big.txt"),
		TEXT("sub/inner.txt"),
		TEXT("sub\\inner.txt"),
		FString(TEXT("../")) + Saved.Path.filename().string().c_str() + TEXT("_outside.txt"),
		Absolute,
	};
	for (const FString& Name : Refused)
	{
		SCOPED_TRACE(*Name);
		EXPECT_EQ(Scene.Run(TEXT("LoadFile ") + Name), TArray<FString>{TEXT("There's no file in directory Saved/: ") + Name});
	}
	EXPECT_EQ(State->Money, 0);
	std::error_code Error;
	std::filesystem::remove(Outside, Error);
}

TEST(CheatAliases, TheGameStateBlueprintNamesTheChipAndOtherItems)
{
	UClass* Blueprint = StaticLoadClass(AMyGameState::StaticClass(), nullptr, TEXT("/Game/Core/BP_MyGameState.BP_MyGameState_C"));
	ASSERT_NE(Blueprint, nullptr);
	AMyGameState* Defaults = Blueprint->GetDefaultObject<AMyGameState>();
	ASSERT_NE(Defaults, nullptr);
	// Names resolve ignoring case, to the class default object of the named class.
	const struct
	{
		const TCHAR* Alias;
		UClass* Expected;
	} Cases[] = {
		{TEXT("B_BXQ_Chip"), AChipItem::StaticClass()},
		{TEXT("b_bxq_chip"), AChipItem::StaticClass()},
		{TEXT("B_Ammo"), AAmmoItem::StaticClass()},
		{TEXT("B_NoSuchItem"), nullptr},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Alias);
		const AActor* Resolved = Defaults->GetActorFormAlias(Case.Alias);
		EXPECT_EQ(Resolved ? Resolved->GetClass() : nullptr, Case.Expected);
		EXPECT_TRUE(!Resolved || Resolved->HasAnyFlags(RF_ClassDefaultObject));
	}
}

TEST(CheatPackaged, AmmoAndUnlockAllSkillsDoNothingInAPackagedGame)
{
	FCheatsScene Scene;
	AMyPlayerController* Player = Scene.GetPlayer();
	UMyCheatManager* Cheats = Player ? Cast<UMyCheatManager>(Player->CheatManager) : nullptr;
	UMyAbilitySystemComponent* Abilities = Scene.GetCharacter() ? Scene.GetCharacter()->AbilitySystemComponent.Get() : nullptr;
	UBackpack* Backpack = Scene.GetBackpack();
	ASSERT_TRUE(Cheats && Abilities && Backpack);
	Cheats->AmmoItemList.Add({AAmmoItem::StaticClass(), 30});
	Cheats->UnlockAllSkillsEffectClass = UCheatsTestLastingEffect::StaticClass();
	const int32 EffectsBefore = Abilities->GetNumActiveGameplayEffects();

	{
		FScopedPackagedBuild Packaged(true);
		EXPECT_TRUE(UKismetSystemLibrary::IsPackagedForDistribution());
		Scene.Run(TEXT("Ammo"));
		Scene.Run(TEXT("UnlockAllSkills"));
		EXPECT_EQ(Backpack->GetItemAmount(AAmmoItem::StaticClass()), 0);
		EXPECT_EQ(Abilities->GetNumActiveGameplayEffects(), EffectsBefore);
	}
	// This program is not packaged: both work.
	EXPECT_FALSE(UKismetSystemLibrary::IsPackagedForDistribution());
	Scene.Run(TEXT("Ammo"));
	Scene.Run(TEXT("UnlockAllSkills"));
	EXPECT_EQ(Backpack->GetItemAmount(AAmmoItem::StaticClass()), 30);
	EXPECT_EQ(Abilities->GetNumActiveGameplayEffects(), EffectsBefore + 1);

	// The skill reset applies the default attributes' effect, packaged or not.
	Abilities->DefaultAttributes = UCheatsTestLastingEffect::StaticClass();
	FScopedPackagedBuild Packaged(true);
	Scene.Run(TEXT("ResetSkills"));
	EXPECT_EQ(Abilities->GetNumActiveGameplayEffects(), EffectsBefore + 2);
}

TEST(CheatDebugCamera, TheHUDHidesBeforeTheFreeCameraAndComesBackAfterIt)
{
	FCheatsScene Scene;
	AMyPlayerController* Player = Scene.GetPlayer();
	ASSERT_NE(Player, nullptr);
	ULocalPlayer* LocalPlayer = Cast<ULocalPlayer>(Player->Player);
	ASSERT_NE(LocalPlayer, nullptr);
	Player->HUDObject = NewObject<UHUDWidget>(Player, OrderRecordingHUDClass());
	UTimeDilationManager* Dilation = Scene.GetState()->TimeDilationManager;
	ASSERT_NE(Dilation, nullptr);

	Scene.Run(TEXT("ToggleDebugCamera"));
	// Hidden while the player was still on its own controller.
	EXPECT_EQ(FString::Join(FCheatsEventLog::Get(), TEXT(" | ")), TEXT("ShowHUD(0,0,0) player"));
	AFreeCameraController* Camera = Cast<AFreeCameraController>(LocalPlayer->PlayerController);
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Camera->OriginalControllerRef, Player);
	EXPECT_TRUE(Cast<UMyCheatManager>(Camera->CheatManager));
	AFreeCameraPawn* FreeCamera = Cast<AFreeCameraPawn>(Camera->GetPawn());
	ASSERT_NE(FreeCamera, nullptr);

	// The free camera slows the game; the exit button is held as the player leaves.
	Dilation->TimeDilationActionsPriority.Add(ETimeDilationActions::FREE_CAMERA, 1);
	Dilation->AddTimeDilation(ETimeDilationActions::FREE_CAMERA, 0.25f, false, 0.0f);
	Scene.World.PressKey(FKey(TEXT("Gamepad_FaceButton_Left")));
	Scene.World.Step(2);
	ASSERT_NE(Camera->PlayerInput, nullptr);
	const FKeyState* Held = Camera->PlayerInput->GetKeyState(FKey(TEXT("Gamepad_FaceButton_Left")));
	ASSERT_TRUE(Held && Held->bDown);
	EXPECT_EQ(Dilation->GetCurrentPriority(), 1);
	FCheatsEventLog::Get().Reset();

	FreeCamera->ExitFreeCameraMode();
	EXPECT_EQ(LocalPlayer->PlayerController, Player);
	EXPECT_FALSE(Camera->PlayerInput->GetKeyState(FKey(TEXT("Gamepad_FaceButton_Left")))->bDown);
	// Shown once the player is back: by the cheat manager's hook, then by the exit itself.
	EXPECT_EQ(FString::Join(FCheatsEventLog::Get(), TEXT(" | ")), TEXT("ShowHUD(1,1,1) player | ShowHUD(1,1,1) player"));
	EXPECT_NE(Dilation->GetCurrentPriority(), 1);

	// Again: the same camera and pawn are used.
	Scene.Run(TEXT("ToggleDebugCamera"));
	EXPECT_EQ(LocalPlayer->PlayerController, Camera);
	EXPECT_EQ(Camera->GetPawn(), FreeCamera);
	// Typed by the player, the line now reaches the camera's own commands.
	LocalPlayer->ConsoleCommand(TEXT("ToggleDebugCamera"), false);
	EXPECT_EQ(LocalPlayer->PlayerController, Player);
}

TEST(CheatDebugCamera, FreeCameraExitNeedsAPlayerControllerWithCheats)
{
	FCheatsScene Scene;
	AFreeCameraPawn* Loose = Scene.World.Spawn<AFreeCameraPawn>();
	ASSERT_NE(Loose, nullptr);
	Scene.GetPlayer()->HUDObject = NewObject<UHUDWidget>(Scene.GetPlayer(), OrderRecordingHUDClass());
	Loose->ExitFreeCameraMode();
	EXPECT_EQ(FCheatsEventLog::Get().Num(), 0);
	EXPECT_EQ(Scene.World.GetPlayerController()->Player != nullptr, true);
}

// Each exit action asks for the other pad button: one button alone keeps the free camera.
TEST(CheatDebugCamera, TheFreeCameraLeavesOnlyWithBothPadButtonsPressedTogether)
{
	FCheatsScene Scene;
	AMyPlayerController* Player = Scene.GetPlayer();
	ULocalPlayer* LocalPlayer = Player ? Cast<ULocalPlayer>(Player->Player) : nullptr;
	ASSERT_NE(LocalPlayer, nullptr);
	Scene.Run(TEXT("ToggleDebugCamera"));
	AFreeCameraController* Camera = Cast<AFreeCameraController>(LocalPlayer->PlayerController);
	ASSERT_TRUE(Camera && Camera->PlayerInput);
	const FKey FaceButton(TEXT("Gamepad_FaceButton_Left"));
	const FKey Thumbstick(TEXT("Gamepad_LeftThumbstick"));
	Camera->PlayerInput->AddActionMapping(FInputActionKeyMapping(TEXT("FreeCameraPawn_LeftFaceButtonPressed"), FaceButton));
	Camera->PlayerInput->AddActionMapping(FInputActionKeyMapping(TEXT("FreeCameraPawn_LeftThumbstickPressed"), Thumbstick));

	for (const FKey& Alone : {FaceButton, Thumbstick})
	{
		SCOPED_TRACE(*Alone.ToString());
		Scene.World.TapKey(Alone);
		Scene.World.Step(2);
		EXPECT_EQ(LocalPlayer->PlayerController, Camera);
	}
	Scene.World.PressKey(FaceButton);
	Scene.World.PressKey(Thumbstick);
	Scene.World.Step();
	EXPECT_EQ(LocalPlayer->PlayerController, Player);
}
