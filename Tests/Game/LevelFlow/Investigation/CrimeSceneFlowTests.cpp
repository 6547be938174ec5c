// A crime scene walked through its states on a running world: available, blending in, searching,
// scanning, the outcome of a clue, a block until unblocked, the success pending, the closing
// animation and investigated; and the way out early, back in, and out during a pending success.

#include "CrimeSceneTestWorld.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/WidgetAnimation.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/HorizontalBox.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "Engine/EngineTypes.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Kismet/KismetMaterialLibrary.h"
#include "Player/MyCameraComponent.h"
#include "TimerManager.h"
#include "Weapons/AimingComponent.h"

namespace CrimeSceneFlowTestsPrivate
{
using namespace InvestigationTest;

constexpr ECollisionChannel ClueChannel = ECC_GameTraceChannel2;

bool Contains(const TArray<FString>& Calls, const TCHAR* Call)
{
	return Calls.Contains(FString(Call));
}

// Entering: the investigation starts and the view blends in; the aim is ignored and detective
// mode only noted until the player has control, and the search starts after it.
TEST_F(FCrimeSceneTest, EnteringBlendsInAndTheSearchWaitsForControl)
{
	SpawnStandardScene([](ACSITestScene& Scene) {
		Scene.OnInteractPlayerContext = UCSITestEntryContext::StaticClass();
		Scene.OnInteractPlayerUIContext = UCSITestEntryUIContext::StaticClass();
		Scene.bHideOtherInteractives = true;
	});
	ASSERT_FALSE(HasFatalFailure());

	// Available: clues off, their boxes in the crosshair's way, the leave hint hidden.
	EXPECT_TRUE(Scene->IsCSIActive());
	EXPECT_TRUE(Scene->InteractiveComponent->IsActive());
	EXPECT_EQ(Scene->InvestigationHelpersCount, 3);
	EXPECT_EQ(Scene->InteractiveComponent->MessagePivot, Scene->Pivot.Get());
	EXPECT_EQ(Scene->CameraGimbalComponent, Scene->Gimbal.Get());
	EXPECT_EQ(UEngineTypes::ConvertToCollisionChannel(ACSIInitializer::GetCrosshairTraceType()), ClueChannel);
	for (ACSITestHelper* Clue : {Alpha, Bravo, Charlie})
	{
		EXPECT_EQ(CallsOf(Clue->GetName()), TArray<FString>{TEXT("SetActive(false)")}) << *Clue->GetName();
		EXPECT_EQ(Clue->Box->GetCollisionResponseToChannel(ClueChannel), ECR_Block) << *Clue->GetName();
	}
	ASSERT_NE(Scene->CSIWidgetPtr, nullptr);
	EXPECT_EQ(OverlayEvents(), TArray<FString>{TEXT("SetHorizontalBoxLeaveVisibility(false)")});
	ASSERT_NE(Scene->CSIWidgetPtr->HorizontalBox_Leave, nullptr);
	EXPECT_EQ(Scene->CSIWidgetPtr->HorizontalBox_Leave->GetVisibility(), ESlateVisibility::Hidden);

	DetectiveMode()->SetDetectiveModeActiveState(true);
	// The sensor widens to the player's screen once the view is on the scene: the aim takes the
	// field of view the camera has at entry.
	const float EntryFieldOfView = Scene->Camera->GetHorizontalFieldOfView();
	Calls().Reset();
	Enter();
	EXPECT_EQ(Listener->Started, 1);
	EXPECT_TRUE(Scene->CSIWidgetPtr->IsInViewport());
	EXPECT_EQ(OverlayEvents(), TArray<FString>{TEXT("SetProgressBar(0/3)")});
	EXPECT_TRUE(Scene->bInvestigationRunning);
	EXPECT_TRUE(Scene->bBlendingIn);
	EXPECT_FALSE(Scene->IsPlayerInControl());
	EXPECT_FALSE(Scene->InteractiveComponent->IsActive());
	EXPECT_FALSE(DetectiveMode()->GetIsActive()) << "the scene starts without detective mode";
	EXPECT_FLOAT_EQ(Player->AimingComponent->GetFieldOfViewOverride(), EntryFieldOfView);
	EXPECT_EQ(UGameplayScriptingFunctionLibrary::GetActivePresetClass(Player).Get(), UCSITestEntryContext::StaticClass());
	EXPECT_EQ(Player->PawnInteractionComponent->InteractiveFilters, TArray<EInteractiveTypeFilter>{EInteractiveTypeFilter::Investigate});
	EXPECT_FLOAT_EQ(Scene->Camera->CurrentFocalLength, 35.0f);
	EXPECT_FLOAT_EQ(Scene->Camera->CurrentAperture, 0.0f);
	EXPECT_FLOAT_EQ(Scene->ZoomTime, 0.25f);
	for (ACSITestHelper* Clue : {Alpha, Bravo, Charlie})
	{
		EXPECT_TRUE(Clue->IsActorTickEnabled());
		EXPECT_EQ(CallsOf(Clue->GetName()), TArray<FString>{TEXT("SetActive(true)")});
	}

	// Halfway through the blend: the aim press turns detective mode on, which is only noted.
	World->Step(16);
	World->PressKey(EKeys::RightMouseButton);
	World->Step(1);
	EXPECT_TRUE(DetectiveMode()->GetIsActive());
	EXPECT_TRUE(Scene->bDetectiveModeActive);
	EXPECT_FALSE(Scene->bZooming) << "no zoom before the player has control";
	EXPECT_EQ(Scene->FocusedInvestigationHelper, nullptr);

	const int32 Frames = StepUntil([this] { return Scene->IsPlayerInControl(); }, 64);
	EXPECT_GT(Frames, 0);
	EXPECT_LE(Frames, 16 + 1) << "0.5 s after entering";
	EXPECT_FALSE(Scene->bBlendingIn);
	EXPECT_EQ(Scene->FocusedInvestigationHelper, nullptr) << "the search starts after the blend-in";
	EXPECT_TRUE(Player->GetActorLocation().Equals(Scene->PlayerPlace->GetComponentLocation(), 1.0));
	for (ACSITestHelper* Clue : {Alpha, Bravo, Charlie})
	{
		EXPECT_TRUE(Clue->CSIComponent->GetCSIEnableIcons());
		EXPECT_TRUE(Contains(CallsOf(Clue->GetName()), TEXT("ShowIconWithOpacity()")));
	}
	EXPECT_TRUE(Contains(CallsOf(TEXT("Charlie")), TEXT("ChangeIconWidgetVisibility(Hidden)")));
	EXPECT_FALSE(Contains(CallsOf(TEXT("Alpha")), TEXT("ChangeIconWidgetVisibility(Hidden)")));

	World->Step(1);
	EXPECT_EQ(Scene->FocusedInvestigationHelper, Alpha) << "the clue under the crosshair, in the detective mode noted before";
	EXPECT_EQ(Controller->GetViewTarget(), Scene);
	World->ReleaseKey(EKeys::RightMouseButton);
	World->Step(1);
}

// Scanning at 200 % a second takes half a second; the finished clue shows its outcome, the zoom
// runs out and control comes back a second later, with the clue out of the crosshair's way.
TEST_F(FCrimeSceneTest, ScanningFinishesAClueAndItsOutcomeHandsControlBack)
{
	SpawnStandardScene([](ACSITestScene& Scene) { Scene.bUseTheInvestigationHelpersLookAtTime = false; });
	ASSERT_FALSE(HasFatalFailure());
	Alpha->Interactive->OnStartInteractionAttempt.AddDynamic(Listener, &UCSITestListener::OnAttemptStarted);
	EnterAndTakeControl();
	ASSERT_FALSE(HasFatalFailure());
	DetectiveMode()->SetDetectiveModeActiveState(true);
	Calls().Reset();

	World->Step(1);
	ASSERT_EQ(Scene->FocusedInvestigationHelper, Alpha);
	EXPECT_EQ(OverlayEvents(), (TArray<FString>{TEXT("HideHelperText()"), TEXT("ShowAnalysis()")}));
	EXPECT_EQ(CallsOf(TEXT("Alpha")), TArray<FString>{TEXT("SetAlwaysShowOutline(true)")});
	EXPECT_EQ(Listener->AttemptsStarted, 1);
	EXPECT_FLOAT_EQ(Progress(Alpha), 3.125f);
	World->Step(15);
	EXPECT_FLOAT_EQ(Progress(Alpha), 50.0f) << "a quarter of a second";
	EXPECT_EQ(LastPercentage(), TEXT("50%"));

	Calls().Reset();
	World->Step(16);
	EXPECT_TRUE(Alpha->CSIComponent->bInvestigated) << "half a second of scanning";
	EXPECT_FALSE(Alpha->CSIComponent->GetCSIEnableIcons());
	EXPECT_EQ(Scene->InvestigatedHelpersCount, 1);
	EXPECT_EQ(OverlayEvents(), (TArray<FString>{TEXT("SetHorizontalBoxLeaveVisibility(false)"), TEXT("SetEvidenceDataTextAndTexture(Blood,null)"),
								   TEXT("ShowOutcome()"), TEXT("SetProgressBar(1/3)")}));
	EXPECT_EQ(CallsOf(TEXT("Alpha")), (TArray<FString>{TEXT("ChangeInteraction(2,true)"), TEXT("SetActive(true)"), TEXT("SetAlwaysShowOutline(false)"),
										TEXT("ChangeIconWidgetVisibility(Hidden)"), TEXT("SetActive(false)")}));
	// The outcome: no control, the zoom runs out, detective mode has to come on again.
	EXPECT_FALSE(Scene->IsPlayerInControl());
	EXPECT_TRUE(Scene->bZooming && Scene->bZoomingOut);
	EXPECT_FALSE(Scene->bDetectiveModeActive);
	EXPECT_TRUE(Scene->bScanningCurveRunning);
	World->Step(16);
	EXPECT_NEAR(UKismetMaterialLibrary::GetScalarParameterValue(World->GetWorld(), ScanCollection, TEXT("ScanEffect")), 0.5f, 0.01f)
		<< "the scanning effect a quarter of a second in";

	Calls().Reset();
	const int32 Frames = StepUntil([this] { return Scene->IsPlayerInControl(); }, 128);
	EXPECT_NEAR(Frames, 64 - 16, 1) << "a second after the clue";
	EXPECT_EQ(OverlayEvents(), TArray<FString>{TEXT("HideAnalysis()")});
	EXPECT_EQ(LastPercentage(), TEXT("0%"));
	EXPECT_EQ(Scene->FocusedInvestigationHelper, nullptr);
	EXPECT_EQ(Alpha->Box->GetCollisionResponseToChannel(ClueChannel), ECR_Ignore);
	EXPECT_TRUE(Contains(CallsOf(TEXT("Alpha")), TEXT("SetActive(false)")));
	EXPECT_FLOAT_EQ(UKismetMaterialLibrary::GetScalarParameterValue(World->GetWorld(), ScanCollection, TEXT("ScanEffect")), 0.0f)
		<< "the effect is over and reset";

	Calls().Reset();
	World->AdvanceSeconds(2.9);
	EXPECT_FALSE(Contains(CallsOf(TEXT("Overlay")), TEXT("HideOutcome()")));
	World->AdvanceSeconds(0.2);
	EXPECT_TRUE(Contains(CallsOf(TEXT("Overlay")), TEXT("HideOutcome()"))) << "three seconds after the clue";
	EXPECT_EQ(Scene->FocusedInvestigationHelper, nullptr) << "detective mode is off for the scene until switched on again";
}

// Letting go of the aim drops the scanned clue and its progress; a new clue under the crosshair
// takes the focus and leaves the previous one's outline and progress as they were.
TEST_F(FCrimeSceneTest, ReleasingTheAimResetsAndANewFocusKeepsTheOldClue)
{
	SpawnStandardScene();
	ASSERT_FALSE(HasFatalFailure());
	Alpha->Interactive->OnBreakInteractionAttempt.AddDynamic(Listener, &UCSITestListener::OnAttemptBroken);
	EnterAndTakeControl();
	ASSERT_FALSE(HasFatalFailure());

	World->PressKey(EKeys::RightMouseButton);
	ASSERT_GT(StepUntil([this] { return Scene->FocusedInvestigationHelper == Alpha; }), 0);
	EXPECT_TRUE(Scene->bZooming && !Scene->bZoomingOut);
	World->Step(31);
	// 32 frames of the 1.5 s the player's press takes: whole percent.
	EXPECT_FLOAT_EQ(Progress(Alpha), 33.0f);
	EXPECT_EQ(LastPercentage(), TEXT("33%"));

	Calls().Reset();
	World->ReleaseKey(EKeys::RightMouseButton);
	World->Step(1);
	EXPECT_FLOAT_EQ(Progress(Alpha), 0.0f);
	EXPECT_EQ(Scene->FocusedInvestigationHelper, nullptr);
	EXPECT_FLOAT_EQ(Scene->LookAtTime, 0.0f);
	EXPECT_EQ(Listener->AttemptsBroken, 1);
	EXPECT_TRUE(Contains(OverlayEvents(), TEXT("HideAnalysis()")));
	EXPECT_TRUE(Scene->bZooming && Scene->bZoomingOut);
	EXPECT_TRUE(Contains(CallsOf(TEXT("Bravo")), TEXT("ChangeInteraction(3,false)"))) << "every clue is reset";

	World->PressKey(EKeys::RightMouseButton);
	ASSERT_GT(StepUntil([this] { return Scene->FocusedInvestigationHelper == Alpha; }), 0);
	World->Step(10);
	const float AlphaProgress = Progress(Alpha);
	ASSERT_GT(AlphaProgress, 0.0f);
	Calls().Reset();
	TurnBy(30.0);
	World->Step(1);
	EXPECT_EQ(Scene->FocusedInvestigationHelper, Bravo);
	EXPECT_FLOAT_EQ(Progress(Alpha), AlphaProgress) << "the previous clue keeps its progress";
	EXPECT_EQ(CallsOf(TEXT("Alpha")), TArray<FString>{}) << "and its outline";
	EXPECT_EQ(CallsOf(TEXT("Bravo")), TArray<FString>{TEXT("SetAlwaysShowOutline(true)")});
	World->ReleaseKey(EKeys::RightMouseButton);
	World->Step(1);
}

// The whole investigation: a clue that blocks the next until unblocked, a clue found by its
// screen distance, the success pending, the closing animation and the end, with the player given
// back, the event once and the scene unbound.
TEST_F(FCrimeSceneTest, AllCluesLeadThroughTheSuccessToInvestigated)
{
	SpawnStandardScene([](ACSITestScene& Scene) {
		Scene.bUseTheInvestigationHelpersLookAtTime = false;
		Scene.bHideOtherInteractives = true;
		Scene.OnLeavingInvestigationPlayerContext = UCSITestLeaveContext::StaticClass();
		Scene.OnLeavingInvestigationWeaponPlayerContext = UCSITestLeaveWeaponContext::StaticClass();
		Scene.OnLeavingInvestigationPlayerUIContext = UCSITestLeaveUIContext::StaticClass();
		Scene.InfoWidget = UCSITestQuickInfo::StaticClass();
		Scene.MessageWhenSuccessfulScan = FText::FromString(TEXT("Case closed"));
	});
	ASSERT_FALSE(HasFatalFailure());
	Bravo->CSIComponent->SetBlockCSIInvestigationUntilManualUnblock(true);
	Controller->SetControlRotation(FRotator(0.0, 45.0, 0.0));
	const FVector Start = Player->GetActorLocation();
	const bool bNoWeaponAtEntry = UPawnFunctionLibrary::IsNoWeaponEnabled(Player);
	EnterAndTakeControl();
	ASSERT_FALSE(HasFatalFailure());
	// While investigating, only the investigation's interactives are for the player.
	UFPPPawnInteractionComponent* PawnInteraction = Player->PawnInteractionComponent;
	Alpha->Interactive->InteractiveFilter = EInteractiveTypeFilter::Investigate;
	EXPECT_TRUE(PawnInteraction->PassesInteractiveFilters(*Alpha->Interactive));
	EXPECT_FALSE(PawnInteraction->PassesInteractiveFilters(*Scene->InteractiveComponent));

	const auto Scan = [this](ACSITestHelper* Clue) {
		SwitchDetectiveModeOn();
		ASSERT_GT(StepUntil([Clue] { return Clue->CSIComponent->bInvestigated; }), 0) << *Clue->GetName();
		ASSERT_GT(StepUntil([this] { return Scene->IsPlayerInControl(); }), 0);
	};
	Scan(Alpha);
	ASSERT_FALSE(HasFatalFailure());
	EXPECT_FALSE(Scene->bInvestigationBlocked);
	TurnBy(30.0);
	Scan(Bravo);
	ASSERT_FALSE(HasFatalFailure());
	EXPECT_TRUE(Scene->bInvestigationBlocked);
	EXPECT_EQ(LastPercentage(), TEXT("0%"));

	// Blocked: Charlie is found on screen but not taken.
	TurnBy(-60.0);
	SwitchDetectiveModeOn();
	Calls().Reset();
	World->Step(4);
	EXPECT_EQ(Scene->FocusedInvestigationHelper, nullptr);
	EXPECT_TRUE(Contains(CallsOf(TEXT("Charlie")), TEXT("ChangeIconWidgetVisibility(Visible)")));
	EXPECT_TRUE(Contains(CallsOf(TEXT("Overlay")), TEXT("SetTextBasedOnFoundCandidate(true)")));
	EXPECT_FALSE(Contains(CallsOf(TEXT("Overlay")), TEXT("ShowAnalysis()")));
	Scene->ManualUnblockInvestigation();
	World->Step(1);
	EXPECT_EQ(Scene->FocusedInvestigationHelper, Charlie);
	ASSERT_GT(StepUntil([this] { return Charlie->CSIComponent->bInvestigated; }), 0);
	EXPECT_EQ(LastPercentage(), TEXT("100%"));
	ASSERT_GT(StepUntil([this] { return Scene->IsPlayerInControl(); }), 0);

	// Success pending: the player still has the camera for two seconds.
	FTimerManager& Timers = World->GetWorld()->GetTimerManager();
	EXPECT_TRUE(Timers.IsTimerActive(Scene->SuccessDelayTimer));
	EXPECT_TRUE(PawnInteraction->InteractiveFilters.IsEmpty());
	EXPECT_TRUE(PawnInteraction->PassesInteractiveFilters(*Scene->InteractiveComponent));
	EXPECT_TRUE(Contains(CallsOf(TEXT("Overlay")), TEXT("SetProgressBar(3/3)")));
	UWidgetAnimation* Closing = Scene->CSIWidgetPtr->InvestigationFinished_Anim;
	ASSERT_NE(Closing, nullptr);
	const int32 Pending = StepUntil([this, Closing] { return Scene->CSIWidgetPtr->IsAnimationPlaying(Closing); }, 256);
	EXPECT_NEAR(Pending, 128, 1) << "two seconds";
	EXPECT_TRUE(Scene->IsPlayerInControl());
	EXPECT_TRUE(Listener->Finished.IsEmpty());

	// Closing: the animation runs out, then the end.
	Calls().Reset();
	const int32 ClosingFrames = StepUntil([this] { return !Listener->Finished.IsEmpty(); }, 128);
	EXPECT_NEAR(ClosingFrames, 48, 1) << "the animation's three quarters of a second";
	EXPECT_EQ(Listener->Finished, TArray<ACSIInitializer*>{Scene});
	EXPECT_TRUE(Scene->GetIsInvestigated());
	EXPECT_FALSE(Scene->IsCSIActive());
	EXPECT_FALSE(Scene->InteractiveComponent->IsActive());
	EXPECT_FALSE(Scene->bInvestigationRunning);
	EXPECT_FALSE(Scene->CSIWidgetPtr->IsInViewport());
	EXPECT_TRUE(Player->GetActorLocation().Equals(Start, 1.0));
	EXPECT_TRUE(Controller->GetControlRotation().Equals(FRotator(0.0, 45.0, 0.0), 0.01));
	EXPECT_FALSE(DetectiveMode()->GetIsActive());
	EXPECT_FALSE(Player->AimingComponent->HasFieldOfViewOverride());
	EXPECT_FLOAT_EQ(Player->Camera->FieldOfView, Player->AimingComponent->GetDefaultFieldOfView());
	EXPECT_EQ(UGameplayScriptingFunctionLibrary::GetActivePresetClass(Player).Get(),
		bNoWeaponAtEntry ? UCSITestLeaveContext::StaticClass() : UCSITestLeaveWeaponContext::StaticClass());
	EXPECT_EQ(CallsOf(TEXT("QuickInfo")), TArray<FString>{TEXT("ShowMessage(None,Case closed,null,true)")});
	for (ACSITestHelper* Clue : {Alpha, Bravo, Charlie})
	{
		EXPECT_EQ(CallsOf(Clue->GetName()), (TArray<FString>{TEXT("SetAlwaysShowOutline(false)"), TEXT("ChangeIconWidgetVisibility(Hidden)"), TEXT("SetActive(false)")}));
		EXPECT_FALSE(Clue->IsActorTickEnabled());
		EXPECT_FALSE(Clue->OnInvestigationFinished.IsAlreadyBound(Scene, &ACSIInitializer::OnInvestigationFinished));
	}
	EXPECT_FALSE(DetectiveMode()->OnDetectiveModeEvent.IsAlreadyBound(Scene, &ACSIInitializer::OnDetectiveModeActivated));
	EXPECT_FALSE(Timers.IsTimerActive(Scene->HideOutcomeTimer));
	ASSERT_GT(StepUntil([this] { return Controller->GetViewTarget() == Player; }, 128), 0) << "the view blends back in a second";

	// Unbound: the aim no longer zooms and the end is not told twice.
	Scene->bPlayerHasControl = true;
	World->PressKey(EKeys::RightMouseButton);
	World->Step(2);
	EXPECT_FALSE(Scene->bZooming);
	World->ReleaseKey(EKeys::RightMouseButton);
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Listener->Finished.Num(), 1);
}

// The exit input leaves at once: the player is back and the scene can be entered again, and then
// finished.
TEST_F(FCrimeSceneTest, ExitLeavesAndTheSceneCanBeEnteredAgain)
{
	SpawnStandardScene([](ACSITestScene& Scene) {
		Scene.bAllowToExitFromCSI = true;
		Scene.bUseTheInvestigationHelpersLookAtTime = false;
	});
	ASSERT_FALSE(HasFatalFailure());
	EXPECT_EQ(OverlayEvents(), TArray<FString>{TEXT("SetHorizontalBoxLeaveVisibility(true)")});
	EXPECT_EQ(Scene->CSIWidgetPtr->HorizontalBox_Leave->GetVisibility(), ESlateVisibility::HitTestInvisible);
	const FVector Start = Player->GetActorLocation();

	// Before the player has control the exit does nothing.
	Enter();
	World->TapKey(EKeys::BackSpace);
	World->Step(1);
	EXPECT_TRUE(Scene->bInvestigationRunning);
	ASSERT_GT(StepUntil([this] { return Scene->IsPlayerInControl(); }), 0);
	SwitchDetectiveModeOn();
	ASSERT_GT(StepUntil([this] { return Scene->FocusedInvestigationHelper == Alpha; }), 0);

	Calls().Reset();
	World->TapKey(EKeys::BackSpace);
	World->Step(1);
	EXPECT_TRUE(Scene->IsCSIActive());
	EXPECT_TRUE(Scene->InteractiveComponent->IsActive());
	EXPECT_FALSE(Scene->bInvestigationRunning);
	EXPECT_FALSE(Scene->IsPlayerInControl());
	EXPECT_FALSE(Scene->GetIsInvestigated());
	EXPECT_FALSE(Scene->CSIWidgetPtr->IsInViewport());
	EXPECT_TRUE(Contains(CallsOf(TEXT("Overlay")), TEXT("HideOutcome()")));
	EXPECT_TRUE(Player->GetActorLocation().Equals(Start, 1.0));
	EXPECT_FALSE(DetectiveMode()->GetIsActive());
	for (ACSITestHelper* Clue : {Alpha, Bravo, Charlie})
	{
		EXPECT_FALSE(Clue->CSIComponent->GetCSIEnableIcons());
		EXPECT_TRUE(Contains(CallsOf(Clue->GetName()), TEXT("SetActive(false)")));
	}
	EXPECT_TRUE(Listener->Finished.IsEmpty());

	// In again, and through to the end.
	Enter();
	EXPECT_EQ(Listener->Started, 2);
	ASSERT_GT(StepUntil([this] { return Scene->IsPlayerInControl(); }), 0);
	for (ACSITestHelper* Clue : {Alpha, Bravo, Charlie})
	{
		TurnBy(Clue == Alpha ? 0.0 : Clue == Bravo ? 30.0 : -60.0);
		SwitchDetectiveModeOn();
		ASSERT_GT(StepUntil([Clue] { return Clue->CSIComponent->bInvestigated; }), 0) << *Clue->GetName();
		ASSERT_GT(StepUntil([this] { return Scene->IsPlayerInControl(); }), 0);
	}
	ASSERT_GT(StepUntil([this] { return !Listener->Finished.IsEmpty(); }, 320), 0);
	EXPECT_TRUE(Scene->GetIsInvestigated());
}

// Leaving during the success delay or the closing animation does not cancel them: the end still
// comes, with its message, flags and event, but the player, already given back, is left where he
// is: no second return, view blend or context.
TEST_F(FCrimeSceneTest, AnExitBeforeTheEndStillFinishesWithoutReturningThePlayerTwice)
{
	struct FCase
	{
		const TCHAR* Name;
		// Frames after the last clue's control returns before the exit.
		int32 ExitAfterFrames;
	};
	const FCase Cases[] = {{TEXT("during the success delay"), 8}, {TEXT("during the closing animation"), 128 + 8}};
	for (int32 Index = 0; Index < 2; ++Index)
	{
		const FCase& Case = Cases[Index];
		SCOPED_TRACE(Case.Name);
		const FString ClueName = FString::Printf(TEXT("Clue%d"), Index);
		const FString SceneName = FString::Printf(TEXT("Scene%d"), Index);
		ACSITestHelper* Clue = SpawnClue(*ClueName, 0.0);
		ASSERT_NE(Clue, nullptr);
		ASSERT_NE(SpawnScene({Clue},
					  [](ACSITestScene& Scene) {
						  Scene.bAllowToExitFromCSI = true;
						  Scene.bUseTheInvestigationHelpersLookAtTime = false;
						  Scene.OnLeavingInvestigationPlayerContext = UCSITestLeaveContext::StaticClass();
						  Scene.OnLeavingInvestigationWeaponPlayerContext = UCSITestLeaveContext::StaticClass();
						  Scene.InfoWidget = UCSITestQuickInfo::StaticClass();
						  Scene.MessageWhenSuccessfulScan = FText::FromString(TEXT("Done"));
					  },
					  *SceneName),
			nullptr);
		Listener->Finished.Reset();
		EnterAndTakeControl();
		ASSERT_FALSE(HasFatalFailure());
		SwitchDetectiveModeOn();
		ASSERT_GT(StepUntil([Clue] { return Clue->CSIComponent->bInvestigated; }), 0);
		ASSERT_GT(StepUntil([this] { return Scene->IsPlayerInControl(); }), 0);
		World->Step(Case.ExitAfterFrames);
		World->TapKey(EKeys::BackSpace);
		World->Step(1);
		ASSERT_FALSE(Scene->IsPlayerInControl());
		ASSERT_TRUE(Scene->IsCSIActive()) << "available again for now";

		// The player goes on elsewhere meanwhile.
		// Not where the player entered: the previous case left him at its own place.
		const FVector Elsewhere(300.0 + 100.0 * Index, 300.0, 0.0);
		const FRotator Facing(0.0, 90.0 + 10.0 * Index, 0.0);
		Player->SetActorLocation(Elsewhere);
		Controller->SetControlRotation(Facing);
		UGameplayScriptingFunctionLibrary::SetPlayerContextPreset(Player, UCSITestEntryContext::StaticClass());
		ASSERT_GT(StepUntil([this] { return Controller->GetViewTarget() == Player; }, 128), 0);
		Calls().Reset();
		ASSERT_GT(StepUntil([this] { return !Listener->Finished.IsEmpty(); }, 320), 0);
		EXPECT_EQ(Listener->Finished, TArray<ACSIInitializer*>{Scene});
		EXPECT_TRUE(Scene->GetIsInvestigated());
		EXPECT_FALSE(Scene->IsCSIActive());
		EXPECT_FALSE(Scene->InteractiveComponent->IsActive());
		EXPECT_EQ(CallsOf(TEXT("QuickInfo")), TArray<FString>{TEXT("ShowMessage(None,Done,null,true)")});
		EXPECT_TRUE(Player->GetActorLocation().Equals(Elsewhere, 1.0)) << "no second return to the entry point";
		EXPECT_TRUE(Controller->GetControlRotation().Equals(Facing, 0.01));
		EXPECT_EQ(UGameplayScriptingFunctionLibrary::GetActivePresetClass(Player).Get(), UCSITestEntryContext::StaticClass()) << "no context";
		EXPECT_TRUE(CallsOf(*ClueName).IsEmpty()) << "the clues were reset at the exit";
		EXPECT_FALSE(DetectiveMode()->OnDetectiveModeEvent.IsAlreadyBound(Scene, &ACSIInitializer::OnDetectiveModeActivated));
		World->AdvanceSeconds(1.0);
		EXPECT_EQ(Listener->Finished.Num(), 1);
		Scene->Destroy();
		Clue->Destroy();
		World->Step(1);
		Controller->SetViewTarget(Player);
	}
}
} // namespace CrimeSceneFlowTestsPrivate
