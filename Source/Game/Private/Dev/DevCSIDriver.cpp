/*
 * Plays one crime scene by itself and logs its progress. A one-shot timer set in BeginPlay starts
 * the interaction; from then on Tick polls the scene, and while the player is in control it picks
 * the next clue, turns the camera by look input and switches detective mode on once the clue is
 * centred. A second timer lifts a block some time after Tick notices it. Nothing is remembered
 * about which clues are done: the scene's own flags decide that anew every tick.
 */
#include "Dev/DevCSIDriver.h"

#include "CineCamera/CineCameraComponent.h"
#include "Components/BillboardComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "Interaction/InteractiveComponent.h"
#include "LevelFlow/Investigation/CSIComponent.h"
#include "LevelFlow/Investigation/CSIInitializer.h"
#include "LevelFlow/Investigation/InvestigationHelper.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "Player/FPPCharacter.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY(LogDevCSIDriver);

namespace DevCSIDriverPrivate
{
// Close enough to call the clue aimed at.
constexpr double AimTolerance = 0.05;
} // namespace DevCSIDriverPrivate

ADevCSIDriver::ADevCSIDriver(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevCSIDriver::BeginPlay()
{
	Super::BeginPlay();
	if (!Scene)
	{
		UE_LOG(LogDevCSIDriver, Warning, TEXT("%s has no crime scene to play"), *GetName());
		return;
	}
	Scene->OnInvestigationStartedDelegate.AddUniqueDynamic(this, &ADevCSIDriver::OnStarted);
	Scene->OnInvestigationFinishedDelegate.AddUniqueDynamic(this, &ADevCSIDriver::OnFinished);
	// The timer manager treats a rate of zero or less as a request to clear the timer, so the
	// lower bound keeps Enter coming even with a delay of 0.
	GetWorldTimerManager().SetTimer(EnterTimer, this, &ADevCSIDriver::Enter, FMath::Max(EnterDelay, 0.01f), false);
}

double ADevCSIDriver::Now() const
{
	return GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0;
}

// The first matching test wins, so the order of the tests is part of the result. The parameter is
// the scene described; being static, the method does not use the driver's own Scene.
FString ADevCSIDriver::DescribeState(const ACSIInitializer& Scene)
{
	const UWorld* World = Scene.GetWorld();
	const FTimerManager* Timers = World ? &World->GetTimerManager() : nullptr;
	if (Scene.GetIsInvestigated())
	{
		return TEXT("Investigated");
	}
	// The two timers are tested before the running flag, so a scene that is still running but
	// waiting on one of them is not reported as searching.
	if (Timers && Timers->IsTimerActive(Scene.ClosingAnimationTimer))
	{
		return TEXT("Closing");
	}
	if (Timers && Timers->IsTimerActive(Scene.SuccessDelayTimer))
	{
		return TEXT("Success pending");
	}
	if (Scene.bInvestigationRunning && Scene.bBlendingIn)
	{
		return TEXT("Blending in");
	}
	// Blending in has been ruled out above, so a running scene without player control is taken to
	// be showing its outcome.
	if (Scene.bInvestigationRunning && !Scene.IsPlayerInControl())
	{
		return TEXT("Outcome");
	}
	if (Scene.bInvestigationRunning && Scene.FocusedInvestigationHelper)
	{
		return FString::Printf(TEXT("Scanning %s"), *Scene.FocusedInvestigationHelper->GetName());
	}
	if (Scene.bInvestigationRunning)
	{
		return Scene.bInvestigationBlocked ? TEXT("Searching (blocked)") : TEXT("Searching");
	}
	return Scene.IsCSIActive() ? TEXT("Available") : TEXT("Unavailable");
}

void ADevCSIDriver::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!Scene)
	{
		return;
	}
	const FString State = DescribeState(*Scene);
	// The text itself is compared, and it holds the helper's name while scanning, so going from
	// one clue straight to another is also logged.
	if (State != LastState)
	{
		UE_LOG(LogDevCSIDriver, Display, TEXT("%s is %s at %.2f s"), *Scene->GetName(), *State, Now());
		LastState = State;
	}
	if (!Scene->IsPlayerInControl() || !Scene->bInvestigationRunning)
	{
		return;
	}
	if (Scene->bInvestigationBlocked)
	{
		// Setting the timer again on every blocked tick would keep restarting it, and it would not
		// fire. The camera goes on turning during the wait, as there is no return here.
		if (!GetWorldTimerManager().IsTimerActive(UnblockTimer))
		{
			UE_LOG(LogDevCSIDriver, Display, TEXT("%s waits for the block to be lifted"), *GetName());
			GetWorldTimerManager().SetTimer(UnblockTimer, this, &ADevCSIDriver::Unblock, FMath::Max(UnblockDelay, 0.01f), false);
		}
	}
	AInvestigationHelper* Clue = NextClue();
	// At 60 degrees per second a 0.02 s frame allows 1.2 degrees per axis. What follows runs on a
	// tick that finds the camera already on the clue.
	if (!Clue || !TurnTowards(*Clue, TurnSpeed * DeltaSeconds))
	{
		return;
	}
	if (AimedClue != Clue)
	{
		AimedClue = Clue;
		UE_LOG(LogDevCSIDriver, Display, TEXT("%s has turned the camera onto %s at %.2f s"), *GetName(), *Clue->GetName(), Now());
	}
	// The scene forgets detective mode after each clue: the player switches it on again.
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	UDetectiveModeComponent* DetectiveMode = Player ? Player->DetectiveModeComponent.Get() : nullptr;
	if (DetectiveMode && !Scene->bDetectiveModeActive)
	{
		UE_LOG(LogDevCSIDriver, Display, TEXT("%s switches detective mode on at %.2f s"), *GetName(), Now());
		// The test above reads the scene's flag, not the component's own state, so the component
		// is sent false first and then true, whatever it held before.
		DetectiveMode->SetDetectiveModeActiveState(false);
		DetectiveMode->SetDetectiveModeActiveState(true);
	}
}

void ADevCSIDriver::Enter()
{
	AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	// The timer does not repeat, so a failure here means the scene is not entered by this driver.
	if (!Scene || !Player || !Scene->InteractiveComponent)
	{
		UE_LOG(LogDevCSIDriver, Warning, TEXT("%s cannot enter the crime scene"), *GetName());
		return;
	}
	UE_LOG(LogDevCSIDriver, Display, TEXT("%s enters %s at %.2f s"), *Player->GetName(), *Scene->GetName(), Now());
	Scene->InteractiveComponent->ForceBeginInteraction(Player);
}

void ADevCSIDriver::Unblock()
{
	if (Scene)
	{
		UE_LOG(LogDevCSIDriver, Display, TEXT("%s lifts the block at %.2f s"), *GetName(), Now());
		Scene->ManualUnblockInvestigation();
	}
}

// Clues are taken in the order of the scene's list. Null means that none is left to investigate,
// which makes Tick stop steering. The caller must have checked Scene.
AInvestigationHelper* ADevCSIDriver::NextClue() const
{
	for (AInvestigationHelper* Clue : Scene->InvestigationHelpers)
	{
		if (IsValid(Clue) && Clue->CSIComponent && !Clue->CSIComponent->bInvestigated)
		{
			return Clue;
		}
	}
	return nullptr;
}

bool ADevCSIDriver::TurnTowards(const AInvestigationHelper& Clue, float MaxStep)
{
	const UCineCameraComponent* Camera = Scene->CineCameraComponent;
	AMyPlayerController* Controller = UGlobalFunctionLibrary::GetMyPlayerController(this, 0);
	if (!Camera || !Controller)
	{
		return false;
	}
	const FVector Target = Clue.BillboardComponent ? Clue.BillboardComponent->GetComponentLocation() : Clue.GetActorLocation();
	const FRotator Wanted = (Target - Camera->GetComponentLocation()).Rotation();
	const FRotator Current = Camera->GetComponentRotation();
	// Normalizing picks the short way round: from -170 to 170 the difference is 340, which becomes
	// -20.
	const double Yaw = FRotator::NormalizeAxis(Wanted.Yaw - Current.Yaw);
	const double Pitch = FRotator::NormalizeAxis(Wanted.Pitch - Current.Pitch);
	if (FMath::Abs(Yaw) <= DevCSIDriverPrivate::AimTolerance && FMath::Abs(Pitch) <= DevCSIDriverPrivate::AimTolerance)
	{
		return true;
	}
	// The look input goes through the controller, as the mouse would; the scene turns its
	// gimbal by its own speed per unit.
	const float Speed = Scene->bDetectiveModeActive ? Scene->ScanningCameraVelocity : Scene->CameraVelocity;
	// The speed is a divisor below, so a scene with no turning speed leaves the camera where it
	// is.
	if (Speed <= 0.0f)
	{
		return false;
	}
	// Each axis is limited separately. With 10 degrees to go, a limit of 1.2 and a speed of 2, the
	// yaw input is 0.6; pitch goes in with its sign reversed.
	const double StepYaw = FMath::Clamp(Yaw, -double(MaxStep), double(MaxStep));
	const double StepPitch = FMath::Clamp(Pitch, -double(MaxStep), double(MaxStep));
	Controller->AddYawInput(float(StepYaw / Speed));
	Controller->AddPitchInput(float(-StepPitch / Speed));
	// False even if this input closes the gap, because the next tick measures the camera's real
	// rotation before calling it aimed.
	return false;
}

void ADevCSIDriver::OnStarted()
{
	UE_LOG(LogDevCSIDriver, Display, TEXT("%s: the investigation starts at %.2f s"), Scene ? *Scene->GetName() : TEXT("scene"), Now());
}

void ADevCSIDriver::OnFinished(ACSIInitializer* FinishedScene)
{
	UE_LOG(LogDevCSIDriver, Display, TEXT("%s: the investigation is finished at %.2f s"), FinishedScene ? *FinishedScene->GetName() : TEXT("scene"), Now());
}
