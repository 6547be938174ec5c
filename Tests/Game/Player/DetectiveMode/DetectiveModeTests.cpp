// The detective mode on a player character possessed by the game's controller: activation and the
// three exits with their screen effects over time, outlines by range and level, the target check,
// the exits bound to the player's events, and photos.

#include "DetectiveModeTestTypes.h"

#include "AudioDevice.h"
#include "Blueprint/UserWidget.h"
#include "Camera/CameraComponent.h"
#include "AI/MaterialOverrideComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/BoxComponent.h"
#include "Components/SpotLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Framework/MyPlayerController.h"
#include "Curves/CurveFloat.h"
#include "Components/WidgetComponent.h"
#include "Core/Settings/GameOption.h"
#include "Engine/SceneCapture2D.h"
#include "HUD/EnemyInfo.h"
#include "Engine/World.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Materials/Material.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/DetectiveMode/DetectiveModeTargetComponent.h"
#include "Player/FPPMovementComponent.h"
#include "Player/LightweightPostProcess.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/DetectiveMode/PlayerDetectiveModeManager.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Sound/SoundWave.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "UObject/UnrealType.h"

#include <functional>
#include "EventCallText.h"

#include <gtest/gtest.h>

namespace DetectiveModeTestsPrivate
{
// Blueprint events the recording widgets heard, as "Name(arg,arg)".
TArray<FString>& Calls()
{
	// One list for the whole process: it outlives each test's world, so SetUp empties it, and
	// tests empty it again before a step whose calls they count.
	static TArray<FString> Value;
	return Value;
}

// Makes a widget class under Parent whose listed events are logged into Calls(). Object arguments
// are logged by presence, as "object" or "null", so the expected strings do not depend on object
// names.
UClass* RecordingClass(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> Events)
{
	return MakeRecordingClass(Parent, Name, Events, Calls(), EEventObjectText::Presence);
}

// Each pair is a time in seconds and a value. Keys added this way are joined by straight lines, so
// {0, 0} and {0.5, 1} give about 0.5 at 0.25 seconds.
UCurveFloat* MakeCurve(std::initializer_list<std::pair<float, float>> Keys)
{
	UCurveFloat* Curve = NewObject<UCurveFloat>(GetTransientPackage());
	for (const auto& [Time, Value] : Keys)
	{
		Curve->FloatCurve.AddKey(Time, Value);
	}
	return Curve;
}

// Each test runs on a fresh fixture object with its own world. The raw pointers to the controller,
// player, mode and game state are valid from SetUp until TearDown resets that world.
class FDetectiveModeTest : public ::testing::Test
{
protected:
	// An ASSERT that fails here ends SetUp early and the test body is skipped, but TearDown still
	// runs, so TearDown must cope with members that are still null.
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ADetectiveTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Settings = UMyGameUserSettings::GetMyGameUserSettings();
		ASSERT_NE(Settings, nullptr);
		// The settings object comes from a static getter and not from this test's world, so a
		// changed value could reach later tests. The old value is saved before the first write and
		// put back in TearDown.
		bSavedHighlight = Settings->GetUseUltravisionHighlight();
		Settings->SetUseUltravisionHighlight(true);
		Controller = Cast<AMyPlayerController>(World->GetPlayerController());
		ASSERT_NE(Controller, nullptr);
		Player = Cast<ADetectiveTestPlayer>(Controller->GetPawn());
		ASSERT_NE(Player, nullptr);
		// Flying takes gravity away, so the player stays where it is while time advances and the
		// clues placed relative to it keep their distance.
		Player->GetCharacterMovement()->SetMovementMode(MOVE_Flying);
		Mode = Player->DetectiveModeComponent;
		ASSERT_NE(Mode, nullptr);
		GameState = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_NE(GameState, nullptr);

		// The recording classes are function statics, built once under a fixed name and shared by
		// all tests, while the widgets made from them are new for every test.
		static UClass* HudClass = RecordingClass(UHUDWidget::StaticClass(), TEXT("DetectiveTestHUD_C"), {TEXT("HandleDotVisibility")});
		static UClass* PlayerHudClass = RecordingClass(UFPPHudWidget::StaticClass(), TEXT("DetectiveTestPlayerHUD_C"), {TEXT("TakePicture"), TEXT("ProcessPictureData")});
		Controller->HUDObject = CreateWidget<UHUDWidget>(Controller, HudClass);
		Player->FPPHUDWidget = CreateWidget<UFPPHudWidget>(Controller, PlayerHudClass);

		Listener = NewObject<UDetectiveTestListener>(GetTransientPackage());
		// Dynamic delegates hold their objects weakly, so without the root flag the garbage
		// collector could take the listener in the middle of a test. TearDown removes the flag
		// again.
		Listener->AddToRoot();
		Mode->OnDetectiveModeEvent.AddDynamic(Listener, &UDetectiveTestListener::OnModeEvent);
		Mode->OnActorPhotoTaken.AddDynamic(Listener, &UDetectiveTestListener::OnPhoto);
		Audio = FAudioDevice::GetForWorld(World->GetWorld());
		ASSERT_NE(Audio, nullptr);
		// Sounds and widget calls left over from starting the world and creating the widgets are
		// dropped, so that tests count from zero.
		Audio->ClearPlayedSounds();
		Calls().Reset();
	}

	void TearDown() override
	{
		// Null when SetUp stopped before creating the listener; the check on Settings covers an
		// even earlier stop.
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		if (Settings)
		{
			Settings->SetUseUltravisionHighlight(bSavedHighlight);
		}
		World.Reset();
	}

	// A clue at Offset from the player, with a target component; its mesh is outlined with custom depth.
	ADetectiveTestClue* SpawnClue(const FVector& Offset, const std::function<void(ADetectiveTestClue&)>& Configure = nullptr)
	{
		const FTransform Transform(Player->GetActorLocation() + Offset);
		// The spawn is deferred so that Configure can change the clue before it finishes spawning.
		ADetectiveTestClue* Clue = World->GetWorld()->SpawnActorDeferred<ADetectiveTestClue>(ADetectiveTestClue::StaticClass(), Transform);
		FDetectiveModeMeshData Entry;
		Entry.Mesh = Clue->Mesh;
		Entry.bUseCustomDepth = true;
		Clue->OutlineEntries = {Entry};
		UDetectiveModeTargetComponent* Target = NewObject<UDetectiveModeTargetComponent>(Clue, TEXT("DetectiveModeTarget"));
		Clue->AddInstanceComponent(Target);
		// Configure runs after the default entry is in place, so a test can edit entry 0 or clear
		// the list.
		if (Configure)
		{
			Configure(*Clue);
		}
		Clue->FinishSpawning(Transform);
		// Registered last, so the type, the entries and the components chosen by Configure are
		// already set when the target component joins the world.
		Target->RegisterComponent();
		return Clue;
	}

	static UDetectiveModeTargetComponent* TargetOf(const AActor* Clue) { return Clue->FindComponentByClass<UDetectiveModeTargetComponent>(); }

	// Compares sound pointers, so a test needs a separate sound object for each sound it wants to
	// tell apart.
	int32 TimesPlayed(const USoundBase* Sound) const
	{
		int32 Count = 0;
		for (const FAudioPlayedSound& Entry : Audio->GetPlayedSounds())
		{
			Count += Entry.Sound == Sound ? 1 : 0;
		}
		return Count;
	}

	// The attribute set is added only if the ability system has none, so repeated calls just
	// replace the base value. A failed ASSERT leaves this helper but not the test that called it.
	void SetVisionBonus(float Bonus)
	{
		UMyAbilitySystemComponent* Abilities = Player->AbilitySystemComponent;
		ASSERT_NE(Abilities, nullptr);
		if (!Abilities->GetAttributeSetBase())
		{
			Abilities->AddSpawnedAttribute(NewObject<UAttributeSetBase>(Player));
		}
		Abilities->SetNumericAttributeBase(UAttributeSetBase::GetSkillBonusVisionRangeAttribute(), Bonus);
	}

	// A point FVector::Forward-wise in front of the player's view.
	FVector InView(double Distance, double Side = 0.0) const
	{
		// Distance runs along the view direction and Side along the view's right axis, so
		// InView(60, 60) lies 45 degrees to the right of the centre. The result is a world
		// position, unlike the offset SpawnClue takes.
		FVector Location;
		FRotator Rotation;
		Controller->GetPlayerViewPoint(Location, Rotation);
		return Location + Rotation.Vector() * Distance + FRotationMatrix(Rotation).GetScaledAxis(EAxis::Y) * Side;
	}

	UMyGameUserSettings* Settings = nullptr;
	bool bSavedHighlight = false;
	TUniquePtr<FTestWorld> World;
	AMyPlayerController* Controller = nullptr;
	ADetectiveTestPlayer* Player = nullptr;
	UDetectiveModeComponent* Mode = nullptr;
	AMyGameState* GameState = nullptr;
	UDetectiveTestListener* Listener = nullptr;
	FAudioDevice* Audio = nullptr;
};
} // namespace DetectiveModeTestsPrivate

using namespace DetectiveModeTestsPrivate;

// ---- Activation and exits ----

TEST_F(FDetectiveModeTest, ActivationPlaysItsSoundsRaisesItsEventsAndBlendsItsScreenEffectsOverTime)
{
	// Three separate objects, so that each sound can be counted by its pointer.
	USoundWave* On = NewObject<USoundWave>(GetTransientPackage());
	USoundWave* Off = NewObject<USoundWave>(GetTransientPackage());
	USoundWave* Change = NewObject<USoundWave>(GetTransientPackage());
	Mode->DetectiveModeActivateSound = On;
	Mode->DetectiveModeDeactivateSound = Off;
	Mode->DetectiveModeChangeSound = Change;
	// The entering curve rises and the leaving one falls, each over 0.5 seconds, so a check at
	// 0.25 seconds falls in the middle of either blend.
	Mode->EnterDetectiveModeTimerData.FloatCurve = MakeCurve({{0.f, 0.f}, {0.5f, 1.f}});
	Mode->LeaveDetectiveModeTimerData.FloatCurve = MakeCurve({{0.f, 1.f}, {0.5f, 0.f}});
	// Level 1 picks the second of the two level effects, which leaves the first as the one that
	// must stay at 0.
	GameState->DetectiveModeLevel = 1;
	// Set to true beforehand, so that finding it false after the activation shows that the
	// activation cleared it.
	Mode->bCanDoPictures = true;
	// The two effects match the two level entries set in the test player's constructor. The ASSERT
	// also guards the indexed reads that follow.
	ASSERT_EQ(Mode->DetectiveModeLevelPostProcesses.Num(), 2);
	EXPECT_EQ(Mode->DetectiveModeLevelPostProcesses[1]->GetFName(), FName(TEXT("DetectiveModeLevelPostProcess_1")));
	EXPECT_EQ(Mode->ActiveDetectiveModeEffectPostProcess->GetFName(), FName(TEXT("AimingEffectPP")));
	EXPECT_TRUE(Mode->CameraZoomModePostProcess->bActive) << "every stage is in the view from the start";

	// The aim input is what switches the mode on.
	World->PressKey(EKeys::RightMouseButton);
	// Key input is handled during a world tick, so the press takes effect only after this step;
	// the release further down needs one too.
	World->Step();
	ASSERT_TRUE(Mode->GetIsActive());
	EXPECT_TRUE(Mode->bDetectiveModeEnabled);
	EXPECT_TRUE(Mode->GetActiveOutlines());
	EXPECT_FALSE(Mode->bCanDoPictures) << "every activation clears it";
	ASSERT_EQ(Listener->Events.Num(), 1);
	EXPECT_TRUE(Listener->Events[0].bActivation);
	// The activation through aim also reports bForced as true, so this flag alone does not tell a
	// listener that an exit was forced; bActivation has to be read with it.
	EXPECT_TRUE(Listener->Events[0].bForced);
	EXPECT_FALSE(Listener->Events[0].bBrutallyForced);
	EXPECT_EQ(Listener->Events[0].Level, 1);
	EXPECT_EQ(Calls(), TArray<FString>({TEXT("HandleDotVisibility()")}));
	EXPECT_EQ(TimesPlayed(On), 1);
	EXPECT_EQ(TimesPlayed(Change), 1);
	EXPECT_FLOAT_EQ(Mode->ActiveDetectiveModeEffectPostProcess->BlendWeight, 1.f);
	EXPECT_FLOAT_EQ(Mode->DetectiveModeLevelPostProcesses[1]->BlendWeight, 1.f);
	EXPECT_FLOAT_EQ(Mode->DetectiveModeLevelPostProcesses[0]->BlendWeight, 0.f) << "only the current level's";
	EXPECT_TRUE(Player->DetectiveSpotlight->IsVisible());

	World->AdvanceSeconds(0.25);
	// About 0.25 of the curve's 0.5 seconds have passed, so the weight should be near 0.5. The
	// wide bounds leave room for the length of single ticks.
	const float HalfWay = Mode->EnterDetectiveModePostProcess->BlendWeight;
	EXPECT_GT(HalfWay, 0.2f);
	EXPECT_LT(HalfWay, 0.8f);
	// Brings the total to at least 0.65 seconds, past the last key at 0.5, where the curve holds
	// its final value.
	World->AdvanceSeconds(0.4);
	EXPECT_NEAR(Mode->EnterDetectiveModePostProcess->BlendWeight, 1.f, 1e-3f) << "the curve's end";

	World->ReleaseKey(EKeys::RightMouseButton);
	World->Step();
	ASSERT_FALSE(Mode->GetIsActive());
	ASSERT_EQ(Listener->Events.Num(), 2);
	EXPECT_FALSE(Listener->Events[1].bActivation);
	EXPECT_FALSE(Listener->Events[1].bForced) << "letting go of aim is a normal exit";
	EXPECT_FALSE(Listener->Events[1].bBrutallyForced);
	EXPECT_EQ(TimesPlayed(Off), 1);
	// The change sound plays on the way in and on the way out, hence 2, while the activate and
	// deactivate sounds belong to one direction each.
	EXPECT_EQ(TimesPlayed(Change), 2);
	EXPECT_EQ(Calls().Num(), 2);
	EXPECT_FLOAT_EQ(Mode->ActiveDetectiveModeEffectPostProcess->BlendWeight, 0.f);
	EXPECT_FLOAT_EQ(Mode->DetectiveModeLevelPostProcesses[1]->BlendWeight, 0.f);
	EXPECT_FALSE(Mode->GetActiveOutlines());
	EXPECT_FALSE(Player->DetectiveSpotlight->IsVisible());
	// After the exit the gamepad scales equal the user's sensitivities: pitch takes the Y value
	// and yaw the X value.
	EXPECT_FLOAT_EQ(Player->GamepadAxisSettings.GamepadInputPitchScale, Settings->GetViewSensitivityY());
	EXPECT_FLOAT_EQ(Player->GamepadAxisSettings.GamepadInputYawScale, Settings->GetViewSensitivityX());
	World->AdvanceSeconds(0.25);
	EXPECT_GT(Mode->LeaveDetectiveModePostProcess->BlendWeight, 0.2f);
	EXPECT_LT(Mode->LeaveDetectiveModePostProcess->BlendWeight, 0.8f);
	World->AdvanceSeconds(0.4);
	EXPECT_NEAR(Mode->LeaveDetectiveModePostProcess->BlendWeight, 0.f, 1e-3f);

	// Activating while on, or leaving while off, does nothing.
	Mode->DeactivateMode(true, true);
	// The mode is already off, so the exit call above adds no event to the two recorded so far.
	// The first activation adds the third and the second activation adds none, which gives 3.
	Mode->ActivateMode(false);
	Mode->ActivateMode(true);
	EXPECT_EQ(Listener->Events.Num(), 3);
}

TEST_F(FDetectiveModeTest, ForcedExitsBlendTheForcedEffectAndBrutalOnesDropEverythingAtOnce)
{
	// Without highlights no outline runs, so the level effect goes only by the kind of exit.
	Settings->SetUseUltravisionHighlight(false);
	// Falls from 1 to 0 in 0.5 seconds, so a weight strictly between the two after 0.25 seconds
	// shows a blend rather than a jump.
	Mode->ForceDetectiveModeTimerData.FloatCurve = MakeCurve({{0.f, 1.f}, {0.5f, 0.f}});
	struct FCase
	{
		const TCHAR* Name;
		bool bBrutal;
	};
	// Both cases share one mode component, so each has to end with the mode off for the next
	// activation to take effect.
	for (const FCase& Case : {FCase{TEXT("forced"), false}, FCase{TEXT("brutal"), true}})
	{
		SCOPED_TRACE(Case.Name);
		Mode->ActivateMode(false);
		ASSERT_TRUE(Mode->GetIsActive()) << "the mode still works without highlights";
		EXPECT_FALSE(Mode->GetActiveOutlines());
		EXPECT_FLOAT_EQ(Mode->GetOutlineRange(), 0.f);
		ULightweightPostProcess* Level = Mode->DetectiveModeLevelPostProcesses[0];
		ULightweightPostProcess* Forced = Mode->ForceDetectiveModePostProcess;
		ASSERT_FLOAT_EQ(Level->BlendWeight, 1.f);
		// Raised by hand because the check after a brutal exit would prove nothing if the weight
		// were already 0, as it is once the forced case has blended out.
		Forced->BlendWeight = 1.f;

		Mode->DeactivateMode(true, Case.bBrutal);
		ASSERT_FALSE(Mode->GetIsActive());
		EXPECT_TRUE(Listener->Events.Last().bForced);
		EXPECT_EQ(Listener->Events.Last().bBrutallyForced, Case.bBrutal);
		// No time is advanced before these checks: a brutal exit has to bring both weights to 0
		// before DeactivateMode returns.
		if (Case.bBrutal)
		{
			EXPECT_FLOAT_EQ(Forced->BlendWeight, 0.f);
			EXPECT_FLOAT_EQ(Level->BlendWeight, 0.f);
			continue;
		}
		World->AdvanceSeconds(0.25);
		EXPECT_GT(Forced->BlendWeight, 0.2f);
		EXPECT_LT(Forced->BlendWeight, 0.8f);
		EXPECT_FLOAT_EQ(Level->BlendWeight, 1.f) << "until the forced blend ends";
		// At 0.65 seconds in total the forced blend is over, and the level effect, held at 1 until
		// then, must have gone with it.
		World->AdvanceSeconds(0.4);
		EXPECT_NEAR(Forced->BlendWeight, 0.f, 1e-3f);
		EXPECT_FLOAT_EQ(Level->BlendWeight, 0.f);
	}
}

// ---- Outlines ----

TEST_F(FDetectiveModeTest, OutlinesReachTheRangeOfTheLevelTimesTheVisionBonus)
{
	// Sorted from near to far, since the checks below treat the expected number as a count of the
	// nearest clues. No distance equals a tested range, so the cases do not depend on how an exact
	// tie is handled.
	const double Distances[] = {900.0, 1500.0, 2400.0, 3500.0};
	TArray<ADetectiveTestClue*> Clues;
	for (double Distance : Distances)
	{
		Clues.Add(SpawnClue(FVector(Distance, 0.0, 0.0)));
	}
	struct FCase
	{
		const TCHAR* Name;
		int32 Level;
		float Bonus;
		TArray<float> Ranges;
		bool bHighlight;
		float ExpectedRange;
		int32 ExpectedOutlined;
	};
	// The expected range is the level's table entry times one plus the bonus. For the vision bonus
	// case that is 1000 * (1 + 1.5) = 2500, which takes in 900, 1500 and 2400 but not 3500. Level
	// 7 is past the end of a table of two, so it uses the last entry, 2000.
	const FCase Cases[] = {
		{TEXT("level 0"), 0, 0.f, {1000.f, 2000.f}, true, 1000.f, 1},
		{TEXT("level 1"), 1, 0.f, {1000.f, 2000.f}, true, 2000.f, 2},
		{TEXT("vision bonus"), 0, 1.5f, {1000.f, 2000.f}, true, 2500.f, 3},
		{TEXT("a level past the table takes its last range"), 7, 0.f, {1000.f, 2000.f}, true, 2000.f, 2},
		{TEXT("an empty table reaches nothing"), 0, 0.f, {}, true, 0.f, 0},
		{TEXT("highlights off"), 1, 0.f, {1000.f, 2000.f}, false, 0.f, 0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		GameState->DetectiveModeLevel = Case.Level;
		SetVisionBonus(Case.Bonus);
		Mode->DetectiveModeRangePerLevel = Case.Ranges;
		Settings->SetUseUltravisionHighlight(Case.bHighlight);
		// Level, bonus, table and highlight option are all set before this call, because the range
		// is read right after it, before any tick.
		Mode->ActivateMode(false);
		EXPECT_FLOAT_EQ(Mode->GetOutlineRange(), Case.ExpectedRange);
		World->Step();
		int32 Outlined = 0;
		for (int32 Index = 0; Index < Clues.Num(); ++Index)
		{
			const bool bOutlined = TargetOf(Clues[Index])->IsOutlineActive();
			// Checks which clues are outlined and not just how many: with 2 expected, indices 0
			// and 1 must be on and indices 2 and 3 off.
			EXPECT_EQ(bOutlined, Index < Case.ExpectedOutlined) << "clue at " << Distances[Index];
			EXPECT_EQ(Clues[Index]->Mesh->bRenderCustomDepth, bOutlined);
			Outlined += bOutlined ? 1 : 0;
		}
		EXPECT_EQ(Outlined, Case.ExpectedOutlined);
		// The outlines must be gone when this returns, with no step in between, and the next case
		// then starts with none left over.
		Mode->DeactivateMode(false, false);
		for (const ADetectiveTestClue* Clue : Clues)
		{
			EXPECT_FALSE(TargetOf(Clue)->IsOutlineActive());
		}
	}
}

TEST_F(FDetectiveModeTest, AnOutlineIsAppliedOnceAndPutsBackWhatTheSlotsHad)
{
	// Four distinct materials, so that comparing pointers shows exactly which one a slot holds.
	UMaterial* SlotA = NewObject<UMaterial>(GetTransientPackage());
	UMaterial* SlotB = NewObject<UMaterial>(GetTransientPackage());
	UMaterial* Outline = NewObject<UMaterial>(GetTransientPackage());
	UMaterial* Special = NewObject<UMaterial>(GetTransientPackage());
	Mode->DetectiveModeMeshMaterial = Outline;
	// The entry asks for the default outline material and names Special for slot 1. The specific
	// one wins in its slot, so the mode should show Outline in slot 0 and Special in slot 1.
	const auto TwoSlots = [&](ADetectiveTestClue& Clue) {
		Clue.Mesh->SetMaterial(0, SlotA);
		Clue.Mesh->SetMaterial(1, SlotB);
		FDetectiveModeMeshData& Entry = Clue.OutlineEntries[0];
		Entry.bUseDefaultDetectiveModeMaterial = true;
		Entry.SpecificMaterials.Add({1, Special});
	};
	ADetectiveTestClue* Plain = SpawnClue(FVector(300.0, 0.0, 0.0), TwoSlots);
	// The same through the owner's material override component, which counts the requests.
	ADetectiveTestClue* Overridden = SpawnClue(FVector(0.0, 300.0, 0.0), [&](ADetectiveTestClue& Clue) {
		TwoSlots(Clue);
		UMaterialOverrideComponent* Override = NewObject<UMaterialOverrideComponent>(&Clue, TEXT("MaterialOverride"));
		Clue.AddInstanceComponent(Override);
		Override->RegisterComponent();
	});
	UMaterialOverrideComponent* Override = Overridden->FindComponentByClass<UMaterialOverrideComponent>();
	ASSERT_NE(Override, nullptr);
	// Nothing to outline: the target stays inactive after being asked.
	ADetectiveTestClue* Empty = SpawnClue(FVector(0.0, -300.0, 0.0), [](ADetectiveTestClue& Clue) { Clue.OutlineEntries.Reset(); });

	Mode->ActivateMode(false);
	// Long enough for several refreshes. If a refresh applied the outline again, the bounds scale
	// would go from 100 to 10000 and the clue would be notified a second time.
	World->AdvanceSeconds(0.3);
	for (ADetectiveTestClue* Clue : {Plain, Overridden})
	{
		SCOPED_TRACE(Clue == Plain ? "on the mesh" : "through the override component");
		EXPECT_TRUE(TargetOf(Clue)->IsOutlineActive());
		EXPECT_FLOAT_EQ(Clue->Mesh->BoundsScale, 100.f) << "multiplied once over several refreshes";
		EXPECT_EQ(Clue->Mesh->GetMaterial(0), Outline);
		EXPECT_EQ(Clue->Mesh->GetMaterial(1), Special);
		EXPECT_TRUE(Clue->Mesh->bRenderCustomDepth);
		EXPECT_EQ(Clue->Notifications, TArray<bool>({true}));
		EXPECT_EQ(Clue->ConditionsIgnored, TArray<bool>({false})) << "asked with its conditions";
	}
	// One request despite several refreshes, so the single release on leaving can bring the count
	// back to 0.
	EXPECT_EQ(Override->GetCustomDepthRequestCount(), 1);
	EXPECT_FALSE(TargetOf(Empty)->IsOutlineActive());
	EXPECT_GT(Empty->ConditionsIgnored.Num(), 1) << "asked again at every refresh";

	Mode->DeactivateMode(false, false);
	for (ADetectiveTestClue* Clue : {Plain, Overridden})
	{
		EXPECT_FALSE(TargetOf(Clue)->IsOutlineActive());
		EXPECT_FLOAT_EQ(Clue->Mesh->BoundsScale, 1.f);
		EXPECT_EQ(Clue->Mesh->GetMaterial(0), SlotA);
		EXPECT_EQ(Clue->Mesh->GetMaterial(1), SlotB);
		EXPECT_FALSE(Clue->Mesh->bRenderCustomDepth);
		// One notification for each direction, in order; the exit adds just a single false.
		EXPECT_EQ(Clue->Notifications, TArray<bool>({true, false}));
	}
	EXPECT_EQ(Override->GetCustomDepthRequestCount(), 0);
}

TEST_F(FDetectiveModeTest, ATargetEnteringTheRangeIsOutlinedAtTheNextRefreshAndKeepsItWhenItLeaves)
{
	// The range table is left at the component's own values here. The test relies on them to put
	// 3000 and 5000 outside the range and 200 and 500 inside it.
	ADetectiveTestClue* Clue = SpawnClue(FVector(3000.0, 0.0, 0.0));
	ADetectiveTestClue* Enemy = SpawnClue(FVector(200.0, 0.0, 0.0), [](ADetectiveTestClue& Spawned) { Spawned.Type = EDetectiveModeType::Enemy; });
	ADetectiveTestClue* Other = SpawnClue(FVector(0.0, 200.0, 0.0));
	// The filter is on but at first accepts the types of all three clues, so only distance decides
	// in the first half.
	Mode->bFilterDetectiveModeTypes = true;
	Mode->AcceptedDetectiveModeTypes = {EDetectiveModeType::Enemy, EDetectiveModeType::DefaultType};
	Mode->ActivateMode(false);
	// Checked without a step: the activation itself makes the first pass over the targets.
	EXPECT_FALSE(TargetOf(Clue)->IsOutlineActive());
	EXPECT_TRUE(TargetOf(Enemy)->IsOutlineActive());
	EXPECT_TRUE(TargetOf(Other)->IsOutlineActive());

	Clue->SetActorLocation(Player->GetActorLocation() + FVector(500.0, 0.0, 0.0));
	// Long enough for at least one refresh, which has to measure the distance again for a clue
	// that was out of reach before.
	World->AdvanceSeconds(0.1);
	EXPECT_TRUE(TargetOf(Clue)->IsOutlineActive());
	Clue->SetActorLocation(Player->GetActorLocation() + FVector(5000.0, 0.0, 0.0));
	World->AdvanceSeconds(0.1);
	EXPECT_TRUE(TargetOf(Clue)->IsOutlineActive()) << "only leaving the mode takes outlines away";
	// Outlines are kept until the mode is left, so without this exit the third clue would still
	// have its outline when the narrower filter is tried.
	Mode->DeactivateMode(false, false);

	// A filter that accepts only enemies passes over the others.
	Mode->AcceptedDetectiveModeTypes = {EDetectiveModeType::Enemy};
	Mode->ActivateMode(false);
	EXPECT_TRUE(TargetOf(Enemy)->IsOutlineActive());
	EXPECT_FALSE(TargetOf(Other)->IsOutlineActive());
}

// ---- The object under the view ----

TEST_F(FDetectiveModeTest, TheTargetCheckFindsTheLiveObjectUnderTheViewWhileTheModeIsOn)
{
	// Spawned on the player and then moved, because InView returns a world position while
	// SpawnClue expects an offset.
	ADetectiveTestClue* Clue = SpawnClue(FVector::ZeroVector);
	Clue->SetActorLocation(InView(400.0));
	Mode->ActivateMode(false);
	EXPECT_EQ(Mode->DetectiveModeTarget, nullptr) << "the first check is a period away";
	// Longer than one period of the target check, so at least one check has run.
	World->AdvanceSeconds(0.15);
	// The clue has no health component yet, so an object without one counts as a valid target.
	EXPECT_EQ(Mode->DetectiveModeTarget, Clue);

	// A dead object is not a target; nor is anything while the mode is off.
	UDetectiveTestClueHealth* Health = NewObject<UDetectiveTestClueHealth>(Clue, TEXT("Health"));
	Clue->AddInstanceComponent(Health);
	Health->RegisterComponent();
	// The component was added after the clue had become the target, so the check has to look for
	// health each time and not just when the target is first found.
	Health->bAlive = false;
	World->AdvanceSeconds(0.15);
	EXPECT_EQ(Mode->DetectiveModeTarget, nullptr);
	Health->bAlive = true;
	World->AdvanceSeconds(0.15);
	EXPECT_EQ(Mode->DetectiveModeTarget, Clue);
	Mode->DeactivateMode(false, false);
	// Leaving clears the target at once. The wait that follows covers another period, to show that
	// no check left running sets it again.
	EXPECT_EQ(Mode->DetectiveModeTarget, nullptr);
	World->AdvanceSeconds(0.15);
	EXPECT_EQ(Mode->DetectiveModeTarget, nullptr);

	// Without highlights the range is 0: the trace reaches nothing.
	Settings->SetUseUltravisionHighlight(false);
	Mode->ActivateMode(false);
	World->AdvanceSeconds(0.15);
	EXPECT_EQ(Mode->DetectiveModeTarget, nullptr);
}

// ---- Exits bound to the player's events ----

TEST_F(FDetectiveModeTest, TheExitsBoundToThePlayersEventsAreForcedAndOnlyWhereNotAllowed)
{
	// Allowed points to the component's flag for the exit and is null for death, which has no such
	// flag. Trigger broadcasts the event on the player it is given.
	struct FCase
	{
		const TCHAR* Name;
		bool UDetectiveModeComponent::*Allowed;
		std::function<void(ADetectiveTestPlayer&)> Trigger;
	};
	// Sprinting and healing report a state, so those cases send the false state first and then the
	// true one. The other events carry no such state and are sent once.
	const FCase Cases[] = {
		{TEXT("sprint"), &UDetectiveModeComponent::bAllowSprintingInDetectiveMode,
			[](ADetectiveTestPlayer& P) {
				P.GetFPPMovementComponent()->OnSprintingStateChanged.Broadcast(false);
				P.GetFPPMovementComponent()->OnSprintingStateChanged.Broadcast(true);
			}},
		{TEXT("weapon use"), &UDetectiveModeComponent::bAllowUsingWeaponsInDetectiveMode,
			[](ADetectiveTestPlayer& P) { P.FindComponentByClass<UWeaponComponent>()->OnWeaponStartUsing.Broadcast(); }},
		{TEXT("damage"), &UDetectiveModeComponent::bAllowBeingDamagedInDetectiveMode,
			[](ADetectiveTestPlayer& P) { P.HealthComponent->OnDamageReceived.Broadcast(FDamageInfo()); }},
		{TEXT("healing"), &UDetectiveModeComponent::bAllowHealingInDetectiveMode,
			[](ADetectiveTestPlayer& P) {
				P.HealthComponent->OnHealingStateChanged.Broadcast(false);
				P.HealthComponent->OnHealingStateChanged.Broadcast(true);
			}},
		{TEXT("pawn interaction"), &UDetectiveModeComponent::bAllowPawnInteractionsInDetectiveMode,
			[](ADetectiveTestPlayer& P) { P.PawnInteractionComponent->OnStartPawnInteraction.Broadcast(nullptr); }},
		{TEXT("death"), nullptr, [](ADetectiveTestPlayer& P) { P.HealthComponent->OnDeath.Broadcast(&P); }},
	};
	for (const FCase& Case : Cases)
	{
		// Death has no flag to set, so its two rounds are alike and both expect the exit.
		for (bool bAllowed : {false, true})
		{
			SCOPED_TRACE(*FString::Printf(TEXT("%s, allowed %d"), Case.Name, bAllowed));
			const FTransform Transform(FVector(0.0, 0.0, 2000.0));
			// A new player is spawned for each round, and deferred, so that the flag already has
			// its value when the character finishes spawning and begins play.
			ADetectiveTestPlayer* Other = World->GetWorld()->SpawnActorDeferred<ADetectiveTestPlayer>(ADetectiveTestPlayer::StaticClass(), Transform);
			ASSERT_NE(Other, nullptr);
			if (Case.Allowed)
			{
				Other->DetectiveModeComponent->*Case.Allowed = bAllowed;
			}
			Other->FinishSpawning(Transform);
			UDetectiveModeComponent* OtherMode = Other->DetectiveModeComponent;
			UDetectiveTestListener* Heard = NewObject<UDetectiveTestListener>(OtherMode);
			OtherMode->OnDetectiveModeEvent.AddDynamic(Heard, &UDetectiveTestListener::OnModeEvent);
			OtherMode->ActivateMode(false);
			ASSERT_TRUE(OtherMode->GetIsActive());

			Case.Trigger(*Other);
			// For death the pointer is null, so an exit is expected whatever bAllowed says. For
			// sprint with bAllowed true both halves are false and the mode must stay on.
			const bool bExpectExit = !Case.Allowed || !bAllowed;
			EXPECT_EQ(OtherMode->GetIsActive(), !bExpectExit);
			if (bExpectExit)
			{
				// The first event is the activation above, the second the exit. The ASSERT keeps
				// the read of index 1 within bounds.
				ASSERT_EQ(Heard->Events.Num(), 2);
				EXPECT_TRUE(Heard->Events[1].bForced);
				EXPECT_FALSE(Heard->Events[1].bBrutallyForced);
			}
			// Every round spawns at the same point, so this player is removed before the next one
			// arrives.
			Other->Destroy();
			World->Step();
		}
	}
}

// ---- Photos ----

TEST_F(FDetectiveModeTest, ScreenCoverageMeasuresTheSubjectsProjectedBox)
{
	ADetectiveTestClue* Clue = SpawnClue(FVector::ZeroVector);
	Clue->SetActorLocation(InView(300.0));
	float ScreenPercent = 0.f;
	float ActorPercent = 0.f;
	// Both results are fractions from 0 to 1, not percentages up to 100. The first is the share of
	// the screen the subject takes up, the second the share of its projected box that is on the
	// screen.
	Mode->ComputeScreenCoverage(Clue, ScreenPercent, ActorPercent);
	EXPECT_GT(ScreenPercent, 0.f);
	EXPECT_LT(ScreenPercent, 1.f);
	EXPECT_NEAR(ActorPercent, 1.f, 1e-4f) << "wholly on the screen";

	// Half off the side of the screen: it covers less of the screen than of itself.
	Clue->SetActorLocation(InView(60.0, 60.0));
	Mode->ComputeScreenCoverage(Clue, ScreenPercent, ActorPercent);
	// The centre is 45 degrees to the side and the box reaches 20 units each way from it, so part
	// of it is in the view and part is not.
	EXPECT_GT(ActorPercent, 0.f);
	EXPECT_LT(ActorPercent, 1.f);

	// A subject that projects to no area covers none of itself (no division by zero).
	Clue->Box->SetBoxExtent(FVector::ZeroVector);
	Clue->Mesh->SetVisibility(false);
	Clue->SetActorLocation(InView(300.0));
	Mode->ComputeScreenCoverage(Clue, ScreenPercent, ActorPercent);
	// Both variables still hold the results of the call before, where the second was above 0, so
	// the method has to write zeros and not return early without setting them. A NaN from 0 / 0
	// would fail here too.
	EXPECT_FLOAT_EQ(ScreenPercent, 0.f);
	EXPECT_FLOAT_EQ(ActorPercent, 0.f);
}

TEST_F(FDetectiveModeTest, ABetterGradeEarnsTheStepsBetweenAndEveryGradeIsAnnounced)
{
	UPlayerProgressionManager* Progression = GameState->PlayerProgressionManager;
	ASSERT_NE(Progression, nullptr);
	// Entry N pays for the step from grade N to N + 1, so three entries cover the grades up to 3,
	// and a step beyond that pays nothing.
	Mode->ExpPoints = {10, 20, 30};
	AActor* Subject = SpawnClue(FVector(100.0, 0.0, 0.0));
	struct FCase
	{
		const TCHAR* Name;
		float Stored;
		int32 Classification;
		int32 Reward;
		float StoredAfter;
	};
	// From 2 to 4 takes entries 2 and 3; only entry 2 exists, so the reward is 30. From 0 to 2
	// takes entries 0 and 1, 10 + 20 = 30. A stored 1.5 rounds to 2, so grade 2 is no improvement:
	// no reward, and the stored value stays 1.5.
	const FCase Cases[] = {
		{TEXT("only the steps the table has"), 2.f, 4, 30, 4.f},
		{TEXT("no better than stored"), 4.f, 3, 0, 4.f},
		{TEXT("from nothing"), 0.f, 2, 30, 2.f},
		{TEXT("a stored grade rounds half up"), 1.5f, 2, 0, 1.5f},
	};
	// One long level, so every reward lands on it.
	Progression->ExpToAchieveNextLevel = {1000000};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		GameState->SetBestPhotoScore(TEXT("Statue"), Case.Stored);
		// Experience adds up over the cases, so each reward is measured as a difference.
		const int32 Before = Progression->ExpPointsOnCurrentLevel;
		Listener->Photos.Reset();
		Mode->OnPictureClassified(Subject, TEXT("Statue"), Case.Classification);
		EXPECT_EQ(Progression->ExpPointsOnCurrentLevel - Before, Case.Reward);
		EXPECT_FLOAT_EQ(GameState->GetBestPhotoScore(TEXT("Statue")), Case.StoredAfter);
		// The announcement is expected even when the reward is 0, as for a grade that is no better
		// than the stored one.
		ASSERT_EQ(Listener->Photos.Num(), 1);
		EXPECT_EQ(Listener->Photos[0].Key, Subject);
		EXPECT_EQ(Listener->Photos[0].Value, Case.Classification);
	}

	Mode->PhotoScoreTexts = {FText::FromString(TEXT("Poor")), FText::FromString(TEXT("Good"))};
	// Two texts give the valid indices 0 and 1. The scores -1 and 2 lie just outside on either
	// side, so the lookup has to check both ends.
	const TPair<int32, FString> Texts[] = {{-1, TEXT("")}, {0, TEXT("Poor")}, {1, TEXT("Good")}, {2, TEXT("")}};
	for (const TPair<int32, FString>& Text : Texts)
	{
		EXPECT_EQ(Mode->GetPhotoScoreText(Text.Key).ToString(), Text.Value) << "score " << Text.Key;
	}
}

TEST_F(FDetectiveModeTest, TheShootInputAsksTheHUDForAPhotoAndThePhotoIsAnalysedOnTheNextFrame)
{
	Mode->ActivateMode(false);
	// Pairs of trigger value and expected number of HUD calls. The trigger has to be above 0.7:
	// 0.7 itself does nothing, while 0.71 and 1 each ask for one photo.
	const TPair<float, int32> Presses[] = {{0.7f, 0}, {0.71f, 1}, {1.f, 1}};
	for (const TPair<float, int32>& Press : Presses)
	{
		// Set after the activation, which clears the flag, and set again before each press so that
		// the trigger value alone decides.
		Mode->bCanDoPictures = true;
		Calls().Reset();
		Mode->OnShootPressedGamepad(Press.Key);
		EXPECT_EQ(Calls().Num(), Press.Value) << "trigger at " << Press.Key;
	}
	Mode->bCanDoPictures = false;
	Calls().Reset();
	Mode->OnShootPressed();
	EXPECT_TRUE(Calls().IsEmpty()) << "no photos in this scene";

	// The blueprint layer then takes the picture: the subject ahead is framed.
	ADetectiveTestClue* Subject = SpawnClue(FVector::ZeroVector);
	Subject->SetActorLocation(InView(300.0));
	Mode->AddTargetsOfInterest({Subject, Subject});
	// The same actor was passed twice, and duplicates are dropped.
	EXPECT_EQ(Mode->AdditionalActorsOfInterest.Num(), 1);
	FOnPhotoTaken Done;
	Done.BindDynamic(Listener, &UDetectiveTestListener::OnPhotoTaken);
	Mode->TakePicture(FOnPhotoTaken());
	EXPECT_EQ(Mode->CaptureActor, nullptr) << "an unbound callback takes no picture";
	Mode->TakePicture(Done);
	// Kept in a local variable because the mode clears its own pointer on the next frame, and the
	// check that the actor is gone still needs it.
	ASceneCapture2D* Capture = Mode->CaptureActor;
	ASSERT_NE(Capture, nullptr);
	EXPECT_EQ(Capture->GetActorLocation(), Player->Camera->GetComponentLocation());
	// Emptied before the step, so the one call counted afterwards comes from the analysis on that
	// frame.
	Calls().Reset();
	World->Step();
	EXPECT_EQ(Mode->CaptureActor, nullptr);
	EXPECT_FALSE(IsValid(Capture));
	EXPECT_EQ(Listener->PhotosTaken, 1);
	ASSERT_EQ(Calls().Num(), 1);
	// Only the start and the end are compared, since the numbers between them depend on the
	// projection.
	EXPECT_TRUE(Calls()[0].StartsWith(TEXT("ProcessPictureData(object,"))) << *Calls()[0];
	EXPECT_TRUE(Calls()[0].EndsWith(TEXT(",true,true)"))) << "alive and rated: " << *Calls()[0];

	// Not of interest any more: nothing is framed.
	Mode->RemoveTargetsOfInterest({Subject});
	Calls().Reset();
	// Called directly, with no capture. The subject still stands in front of the view, so being
	// removed from the list is what keeps it out of the result.
	Mode->AnalyseView(false);
	EXPECT_EQ(Calls(), TArray<FString>({TEXT("ProcessPictureData(null,0.00,0.00,0.00,false,false)")}));
}

// ---- The enemy panel ----

TEST_F(FDetectiveModeTest, TheEnemyPanelFollowsTheObjectUnderTheViewAndGoesWhenHighlightsAreSwitchedOff)
{
	static UClass* PanelClass = RecordingClass(UEnemyInfo::StaticClass(), TEXT("DetectiveTestEnemyInfo_C"), {TEXT("SetCurrentTarget")});
	UWidgetComponent* Carrier = Mode->WidgetComponentEnemyInfo;
	ASSERT_NE(Carrier, nullptr);
	EXPECT_EQ(Carrier->GetWidgetSpace(), EWidgetSpace::Screen);
	// The recording widget replaces the carrier's own, so calls to the panel appear in Calls().
	Carrier->SetWidget(CreateWidget<UEnemyInfo>(Controller, PanelClass));
	// A height of 10 differs from both heights expected later, so a change shows that the refresh
	// set it. The width of 300 has to survive.
	Carrier->SetDrawSize(FVector2D(300.0, 10.0));
	Mode->ShowEnemyInfo(true);
	EXPECT_TRUE(Carrier->IsVisible());
	ADetectiveTestClue* Clue = SpawnClue(FVector::ZeroVector);
	Clue->SetActorLocation(InView(400.0));

	Mode->ActivateMode(false);
	// The outlines come up before the mode counts as enabled: the first refresh clears the panel.
	EXPECT_EQ(Calls(), TArray<FString>({TEXT("SetCurrentTarget(null,false)"), TEXT("HandleDotVisibility()")}));
	// Activation has cleared bCanDoPictures, so the panel gets the height without the photo line,
	// 115; with the flag on it is 140.
	EXPECT_EQ(Carrier->GetDrawSize(), FVector2D(300.0, 115.0));
	// Leaves time for a target check to find the clue and for a later refresh to pass it to the
	// panel.
	World->AdvanceSeconds(0.2);
	EXPECT_EQ(Calls().Last(), TEXT("SetCurrentTarget(object,true)"));
	// Has to come after ActivateMode, which would clear it again.
	Mode->bCanDoPictures = true;
	World->AdvanceSeconds(0.1);
	EXPECT_EQ(Carrier->GetDrawSize(), FVector2D(300.0, 140.0)) << "room for the photo line";

	// Switching highlights off hides the panel; other options leave it alone.
	Settings->GameOptionChanged.Broadcast(EGameOption::UltravisionHighlights);
	EXPECT_TRUE(Carrier->IsVisible()) << "the option is still on";
	// The event names an option but not its value, so the handler has to read the setting. The
	// same broadcast left the panel visible a moment ago and hides it once the setting is off.
	Settings->SetUseUltravisionHighlight(false);
	Settings->GameOptionChanged.Broadcast(EGameOption::UltravisionHighlights);
	EXPECT_FALSE(Carrier->IsVisible());
}
