// A crime scene's numbers and edges: the percentage and progress texts, the camera turned within
// its limits, the focus after a zoom and after a highlighted clue, scenes that stay off, the saved
// flags and the look input of a scene that is gone.

#include "CrimeSceneTestWorld.h"

#include "Core/Framework/MyGameState.h"
#include "Kismet/KismetMaterialLibrary.h"
#include "Save/SaveCreatorComponent.h"

namespace CrimeSceneTestsPrivate
{
using namespace InvestigationTest;

// The scanned clue's percentage: by look-at time in whole percent, by scanning speed unrounded and
// shown rounded (49.5 as 50); the progress over all clues as a count or a truncated share.
TEST_F(FCrimeSceneTest, ThePercentageAndProgressTexts)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bLookAtTime;
		int32 Velocity;
		int32 FocusTicks;
		float ExpectedProgress;
		const TCHAR* ExpectedText;
	};
	const FCase Cases[] = {
		// 3 s to look at: 32 ticks of 1/64 s are 16.67 %.
		{TEXT("look-at time, whole percent"), true, 200, 32, 16.0f, TEXT("16%")},
		{TEXT("look-at time, later"), true, 200, 64, 33.0f, TEXT("33%")},
		// 32 % a second: half a percent a tick.
		{TEXT("scanning speed keeps 49.5 and shows 50"), false, 32, 99, 49.5f, TEXT("50%")},
		{TEXT("scanning speed below a half"), false, 32, 97, 48.5f, TEXT("49%")},
	};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const FCase& Case = Cases[Index];
		SCOPED_TRACE(Case.Name);
		ACSITestHelper* Clue = SpawnClue(*FString::Printf(TEXT("Clue%d"), Index), 0.0, [](ACSITestHelper& Helper) {
			Helper.Interactive->bOverrideInteractionTime = true;
			Helper.Interactive->TimeToStartInteraction = 3.0f;
		});
		ASSERT_NE(SpawnScene({Clue},
					  [&Case](ACSITestScene& Scene) {
						  Scene.bUseTheInvestigationHelpersLookAtTime = Case.bLookAtTime;
						  Scene.ScanningVelocity = Case.Velocity;
					  },
					  *FString::Printf(TEXT("Scene%d"), Index)),
			nullptr);
		EnterAndTakeControl();
		ASSERT_FALSE(HasFatalFailure());
		DetectiveMode()->SetDetectiveModeActiveState(true);
		ASSERT_GT(StepUntil([this, Clue] { return Scene->FocusedInvestigationHelper == Clue; }), 0);
		World->Step(Case.FocusTicks - 1);
		EXPECT_FLOAT_EQ(Progress(Clue), Case.ExpectedProgress);
		EXPECT_EQ(LastPercentage(), Case.ExpectedText);
		DetectiveMode()->SetDetectiveModeActiveState(false);
		Scene->Destroy();
		Clue->Destroy();
		World->Step(1);
		Controller->SetViewTarget(Player);
	}

	// Over all clues.
	SpawnStandardScene([](ACSITestScene& Scene) { Scene.bShowCluesAnalyzedInPercentage = true; });
	ASSERT_FALSE(HasFatalFailure());
	const struct
	{
		bool bPercent;
		int32 Investigated;
		const TCHAR* Expected;
	} Progresses[] = {{true, 1, TEXT("SetProgressBar(33%)")}, {true, 2, TEXT("SetProgressBar(66%)")}, {true, 3, TEXT("SetProgressBar(100%)")},
		{false, 2, TEXT("SetProgressBar(2/3)")}};
	for (const auto& Each : Progresses)
	{
		Calls().Reset();
		Scene->bShowCluesAnalyzedInPercentage = Each.bPercent;
		Scene->InvestigatedHelpersCount = Each.Investigated;
		Scene->UpdateProgressBar();
		EXPECT_EQ(CallsOf(TEXT("Overlay")), TArray<FString>{Each.Expected});
	}

	// A scene without clues has done none of them.
	ACSITestScene* Empty = SpawnScene({}, [](ACSITestScene&) {}, TEXT("EmptyScene"));
	ASSERT_NE(Empty, nullptr);
	EXPECT_EQ(Empty->InvestigationHelpersCount, 0);
	for (const auto& [bPercent, Expected] : {std::pair{true, TEXT("SetProgressBar(0%)")}, std::pair{false, TEXT("SetProgressBar(0/0)")}})
	{
		Calls().Reset();
		Empty->bShowCluesAnalyzedInPercentage = bPercent;
		Empty->UpdateProgressBar();
		EXPECT_EQ(CallsOf(TEXT("Overlay")), TArray<FString>{Expected});
	}
}

// Look input turns the gimbal, at the slow speed or the scanning speed, within the limits around
// the camera's initial pitch and yaw, and only while the player has control.
TEST_F(FCrimeSceneTest, LookInputTurnsTheCameraWithinItsLimits)
{
	SpawnStandardScene();
	ASSERT_FALSE(HasFatalFailure());
	Scene->OnLookedUp(100.0f);
	Scene->OnTurned(100.0f);
	EXPECT_TRUE(Scene->Gimbal->GetRelativeRotation().IsNearlyZero()) << "no control before entering";
	EnterAndTakeControl();
	ASSERT_FALSE(HasFatalFailure());

	struct FCase
	{
		const TCHAR* Name;
		bool bDetectiveMode;
		bool bPitch;
		float Value;
		double Expected;
	};
	const FCase Cases[] = {
		{TEXT("pitch 100 at 0.3 looks 30 down"), false, true, 100.0f, -30.0},
		{TEXT("yaw 100 at 0.3 turns 30"), false, false, 100.0f, 30.0},
		{TEXT("pitch up to the limit"), false, true, -1000.0f, 100.0},
		{TEXT("yaw to the other limit"), false, false, -1000.0f, -100.0},
		{TEXT("detective mode scans at 0.75"), true, false, 40.0f, 30.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Scene->bDetectiveModeActive = Case.bDetectiveMode;
		Scene->Gimbal->SetRelativeRotation(FRotator::ZeroRotator);
		if (Case.bPitch)
		{
			Scene->OnLookedUp(Case.Value);
		}
		else
		{
			Scene->OnTurned(Case.Value);
		}
		const FRotator Turned = Scene->Gimbal->GetRelativeRotation();
		EXPECT_NEAR(Case.bPitch ? Turned.Pitch : Turned.Yaw, Case.Expected, 1e-3);
		EXPECT_NEAR(Case.bPitch ? Turned.Yaw : Turned.Pitch, 0.0, 1e-6) << "the other axis stays";
	}

	// The player controller's look input reaches the scene.
	Scene->bDetectiveModeActive = false;
	Scene->Gimbal->SetRelativeRotation(FRotator::ZeroRotator);
	Controller->AddYawInput(10.0f);
	EXPECT_NEAR(Scene->Gimbal->GetRelativeRotation().Yaw, 3.0, 1e-3);
}

// The end of a zoom leaves the focal length where it is and puts the focus on the far plane; an
// investigated clue with highlighted actors takes the focus onto the first of them. The aim press
// runs its effect and keeps the effect's last value.
TEST_F(FCrimeSceneTest, TheFocusFollowsTheZoomAndTheHighlightedClue)
{
	SpawnStandardScene([](ACSITestScene& Scene) { Scene.bUseTheInvestigationHelpersLookAtTime = false; });
	ASSERT_FALSE(HasFatalFailure());
	Alpha->Highlighted = {Bravo, Charlie};
	EnterAndTakeControl();
	ASSERT_FALSE(HasFatalFailure());
	UCineCameraComponent* Camera = Scene->Camera;
	UWorld* GameWorld = World->GetWorld();

	Scene->OnRightMouseButtonPressed();
	EXPECT_TRUE(Scene->bFirstScanCurveRunning);
	World->Step(16);
	EXPECT_NEAR(UKismetMaterialLibrary::GetScalarParameterValue(GameWorld, FirstScanCollection, TEXT("FirstScanEffect")), 0.5f, 0.01f);
	EXPECT_NEAR(Camera->CurrentFocalLength, 35.0f + 35.0f * 16.0f / 32.0f, 0.01f) << "a quarter second into the curve's half second";
	ASSERT_GT(StepUntil([this] { return !Scene->bZooming; }), 0);
	EXPECT_GT(Scene->ZoomTime, Scene->ZoomEndTime);
	EXPECT_FLOAT_EQ(Camera->CurrentFocalLength, 70.0f) << "the focal length stays where the zoom ended";
	EXPECT_FALSE(Scene->bFirstScanCurveRunning);
	EXPECT_FLOAT_EQ(UKismetMaterialLibrary::GetScalarParameterValue(GameWorld, FirstScanCollection, TEXT("FirstScanEffect")), 1.0f)
		<< "the aim effect keeps its last value";
	const FCameraFocusSettings& Focus = Camera->FocusSettings;
	EXPECT_EQ(Focus.FocusMethod, ECameraFocusMethod::Manual);
	EXPECT_FLOAT_EQ(Focus.ManualFocusDistance, 30000.0f);
	EXPECT_TRUE(Focus.TrackingFocusSettings.ActorToTrack.IsNull());
	EXPECT_TRUE(Focus.TrackingFocusSettings.RelativeOffset.IsZero());
	EXPECT_TRUE(Focus.bSmoothFocusChanges);
	EXPECT_FLOAT_EQ(Focus.FocusSmoothingInterpSpeed, 0.5f);
	EXPECT_FLOAT_EQ(Focus.FocusOffset, 0.0f);

	Scene->OnRightMouseButtonReleased();
	ASSERT_GT(StepUntil([this] { return !Scene->bZooming; }), 0);
	EXPECT_LT(Scene->ZoomTime, Scene->ZoomStartTime);
	EXPECT_FLOAT_EQ(Camera->CurrentFocalLength, 35.0f);

	SwitchDetectiveModeOn();
	ASSERT_GT(StepUntil([this] { return Alpha->CSIComponent->bInvestigated; }), 0);
	EXPECT_EQ(Focus.FocusMethod, ECameraFocusMethod::Tracking);
	EXPECT_EQ(Focus.TrackingFocusSettings.ActorToTrack.Get(), Bravo) << "the first highlighted actor";
	EXPECT_TRUE(Focus.TrackingFocusSettings.RelativeOffset.IsZero());
	EXPECT_FLOAT_EQ(Focus.ManualFocusDistance, 50.0f);
	EXPECT_FALSE(Focus.bSmoothFocusChanges);
	EXPECT_FLOAT_EQ(Focus.FocusSmoothingInterpSpeed, 2.0f);
	EXPECT_FLOAT_EQ(Focus.FocusOffset, 50.0f);
}

// A scene cannot be started when it is investigated already, or when it lacks its cine camera or
// its zoom curve; asking it to be active changes nothing for the incomplete ones.
TEST_F(FCrimeSceneTest, InvestigatedOrIncompleteScenesStayOff)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bInvestigated;
		bool bZoomCurve;
		bool bCanBeSwitchedOn;
	};
	const FCase Cases[] = {
		{TEXT("investigated at begin play"), true, true, true},
		{TEXT("without a zoom curve"), false, false, false},
	};
	for (int32 Index = 0; Index < 2; ++Index)
	{
		const FCase& Case = Cases[Index];
		SCOPED_TRACE(Case.Name);
		ACSITestScene* Off = SpawnScene({},
			[&Case, this](ACSITestScene& Scene) {
				Scene.bInvestigated = Case.bInvestigated;
				Scene.MainCamFocusCurveFloat = Case.bZoomCurve ? ZoomCurve : nullptr;
			},
			*FString::Printf(TEXT("Off%d"), Index));
		ASSERT_NE(Off, nullptr);
		EXPECT_FALSE(Off->IsCSIActive());
		EXPECT_FALSE(Off->InteractiveComponent->IsActive());
		Off->InteractiveComponent->ForceBeginInteraction(Player);
		if (!Case.bZoomCurve)
		{
			Off->OnInteractFPPSuccess(Player);
		}
		EXPECT_FALSE(Off->bInvestigationRunning);
		EXPECT_EQ(Listener->Started, 0);
		Off->SetActive(true);
		EXPECT_EQ(Off->IsCSIActive(), Case.bCanBeSwitchedOn) << "a script may switch an investigated scene on again; an incomplete one stays off";
	}

	FActorSpawnParameters Params;
	Params.bDeferConstruction = true;
	ACSITestSceneWithoutCamera* NoCamera = World->Spawn<ACSITestSceneWithoutCamera>(ACSITestSceneWithoutCamera::StaticClass(), FTransform(SceneLocation), Params);
	ASSERT_NE(NoCamera, nullptr);
	NoCamera->bIsActive = true;
	NoCamera->MainCamFocusCurveFloat = ZoomCurve;
	NoCamera->FinishSpawning(FTransform(SceneLocation));
	EXPECT_EQ(NoCamera->CineCameraComponent, nullptr);
	EXPECT_FALSE(NoCamera->IsCSIActive());
	EXPECT_FALSE(NoCamera->InteractiveComponent->IsActive());
	NoCamera->OnInteractFPPSuccess(Player);
	World->Step(2);
	EXPECT_FALSE(NoCamera->bInvestigationRunning);
}

// The two saved flags come back from a save.
TEST_F(FCrimeSceneTest, TheSavedFlagsRoundTrip)
{
	SpawnStandardScene();
	ASSERT_FALSE(HasFatalFailure());
	AMyGameState* GameState = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_TRUE(GameState && GameState->SaveCreator);
	for (const auto& [bActive, bInvestigated] : {std::pair{true, false}, std::pair{false, true}})
	{
		SCOPED_TRACE(bActive ? TEXT("active") : TEXT("investigated"));
		Scene->bIsActive = bActive;
		Scene->bInvestigated = bInvestigated;
		GameState->SaveCreator->RegisterAllSaveableObjects();
		TArray<uint8> Bytes;
		GameState->SaveCreator->CreateSave(Bytes, nullptr, nullptr, false, false);
		ASSERT_FALSE(Bytes.IsEmpty());
		Scene->bIsActive = !bActive;
		Scene->bInvestigated = !bInvestigated;
		GameState->bLoadSavedGame = true;
		ASSERT_TRUE(GameState->SaveCreator->LoadSaveData(Bytes));
		GameState->bLoadSavedGame = false;
		EXPECT_EQ(Scene->bIsActive, bActive);
		EXPECT_EQ(Scene->bInvestigated, bInvestigated);
	}
}

// A scene gone before the player controller (a level streamed out) leaves no look callback behind.
TEST_F(FCrimeSceneTest, AGoneSceneLeavesNoLookCallback)
{
	SpawnStandardScene();
	ASSERT_FALSE(HasFatalFailure());
	EXPECT_TRUE(Controller->OnPitchInput().IsBoundToObject(Scene));
	EXPECT_TRUE(Controller->OnYawInput().IsBoundToObject(Scene));
	EnterAndTakeControl();
	ASSERT_FALSE(HasFatalFailure());
	Controller->AddYawInput(10.0f);
	EXPECT_NEAR(Scene->Gimbal->GetRelativeRotation().Yaw, 3.0, 1e-3);

	const ACSITestScene* Gone = Scene;
	Scene->Destroy();
	World->Step(2);
	EXPECT_FALSE(Controller->OnPitchInput().IsBoundToObject(Gone));
	EXPECT_FALSE(Controller->OnYawInput().IsBoundToObject(Gone));
	Controller->AddPitchInput(10.0f);
	Controller->AddYawInput(10.0f);
	World->Step(1);
}
} // namespace CrimeSceneTestsPrivate
