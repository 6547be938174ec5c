/*
 * Runs a walk in two phases kept apart by bStarted and bArrived. The first tick with a development
 * character as pawn sets its speed, requests the path move and hands the same goal to the smooth
 * movement. Later ticks add up the time, ask for footsteps and log progress along the path.
 * OnMoveCompleted closes the walk, after which Tick does nothing more.
 */
#include "Dev/DevPathWalkerController.h"

#include "AI/Navigation/NavigationTypes.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "AudioDevice.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Characters/Components/Animation/IdleAnimsComponent.h"
#include "Characters/Components/Locomotion/SmoothMovementComponent.h"
#include "Dev/DevWalkingCharacter.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Navigation/PathFollowingComponent.h"
#include "Sound/SoundBase.h"

DEFINE_LOG_CATEGORY(LogDevPathWalker);

ADevPathWalkerController::ADevPathWalkerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevPathWalkerController::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	// Looked up each tick, since the controller may tick before it possesses a pawn; the walk
	// simply begins later.
	ADevWalkingCharacter* Walker = Cast<ADevWalkingCharacter>(GetPawn());
	if (!Walker || bArrived)
	{
		return;
	}
	if (!bStarted)
	{
		// The map's navigation is built once it has loaded: the first frame has it.
		const FVector& Destination = Walker->WalkDestination;
		Walker->GetCharacterMovement()->MaxWalkSpeed = Walker->WalkSpeed;
		// A walk, not the run the game's movement starts in.
		if (UBaseMovementComponent* Movement = Cast<UBaseMovementComponent>(Walker->GetCharacterMovement()))
		{
			Movement->SetWantsToRun(false);
		}
		// The last argument keeps the pawn's own radius out of the reach test, so
		// WalkAcceptanceRadius alone decides how close is close enough.
		if (MoveToLocation(Destination, Walker->WalkAcceptanceRadius, false) == EPathFollowingRequestResult::Failed)
		{
			UE_LOG(LogDevPathWalker, Warning, TEXT("%s finds no path to %s"), *Walker->GetName(), *Destination.ToString());
			// Prevents a new attempt each frame. A pawn without a path therefore reads as arrived
			// but not as started, which tells this case from a finished walk.
			bArrived = true;
			return;
		}
		bStarted = true;
		// It stands still for its idle montages only, not while it walks.
		if (UIdleAnimsComponent* Idle = Walker->FindComponentByClass<UIdleAnimsComponent>())
		{
			Idle->StopIdleAnims();
		}
		if (UAnimInstance* AnimInstance = Walker->GetMesh() ? Walker->GetMesh()->GetAnimInstance() : nullptr)
		{
			AnimInstance->OnMontageStarted.AddUniqueDynamic(this, &ADevPathWalkerController::LogMontageStarted);
		}
		const UPathFollowingComponent* Following = GetPathFollowingComponent();
		// The conditional yields a temporary, which the const reference keeps alive to the end of
		// the block.
		const FNavPathSharedPtr& Path = Following ? Following->GetPath() : FNavPathSharedPtr();
		if (Path.IsValid())
		{
			UE_LOG(LogDevPathWalker, Display, TEXT("%s walks a path of %d points to %s"), *Walker->GetName(), Path->GetPathPoints().Num(), *Destination.ToString());
			for (int32 Index = 0; Index < Path->GetPathPoints().Num(); ++Index)
			{
				UE_LOG(LogDevPathWalker, Display, TEXT("  path point %d at %s"), Index, *Path->GetPathPoints()[Index].Location.ToString());
			}
		}
		if (USmoothMovementComponent* Smooth = Walker->FindComponentByClass<USmoothMovementComponent>())
		{
			// Gets the same goal, speed and radius as the path move, so both agree on where the
			// walk ends.
			Smooth->EnableSmoothMovementToLocation(Destination, 100.f, Walker->WalkSpeed, Walker->WalkAcceptanceRadius);
		}
		return;
	}
	// The starting frame returned above, so the time counts from the frame after the move was
	// requested.
	WalkSeconds += DeltaSeconds;
	StepSounds(DeltaSeconds);
	const UPathFollowingComponent* Following = GetPathFollowingComponent();
	// Logs only when the index grows. Point 0, where the path begins, is not logged as passed, and
	// a jump from 1 to 3 within a frame logs 3 alone.
	if (Following && Following->GetCurrentPathIndex() > LoggedPathIndex)
	{
		LoggedPathIndex = Following->GetCurrentPathIndex();
		UE_LOG(LogDevPathWalker, Display, TEXT("%s passes path point %u at %s heading %.1f after %.2f s"), *Walker->GetName(), LoggedPathIndex,
			*Walker->GetActorLocation().ToString(), Walker->GetActorRotation().Yaw, WalkSeconds);
	}
}

void ADevPathWalkerController::OnMoveCompleted(FAIRequestID RequestID, const FPathFollowingResult& Result)
{
	Super::OnMoveCompleted(RequestID, Result);
	const ADevWalkingCharacter* Walker = Cast<ADevWalkingCharacter>(GetPawn());
	if (!Walker || !bStarted || bArrived)
	{
		return;
	}
	// Set for a failed or aborted move as well, so HasArrived means that the walk is over; the log
	// line tells whether the goal was reached.
	bArrived = true;
	if (USmoothMovementComponent* Smooth = Walker->FindComponentByClass<USmoothMovementComponent>())
	{
		::DisableSmoothMovement(Smooth);
	}
	// Measured in the ground plane: a pawn 3 and 4 units off along X and Y misses by 5, whatever
	// the difference in height.
	const float Miss = float(FVector::Dist2D(Walker->GetActorLocation(), Walker->WalkDestination));
	UE_LOG(LogDevPathWalker, Display, TEXT("%s %s the end of its path at %s, %.1f from the goal, after %.2f s and %d movement sounds"), *Walker->GetName(),
		Result.IsSuccess() ? TEXT("reached") : TEXT("did not reach"), *Walker->GetActorLocation().ToString(), Miss, WalkSeconds, FootstepsPlayed);
	if (UIdleAnimsComponent* Idle = Walker->FindComponentByClass<UIdleAnimsComponent>())
	{
		Idle->InitIdleAnims();
	}
}

void ADevPathWalkerController::LogMontageStarted(UAnimMontage* Montage)
{
	UE_LOG(LogDevPathWalker, Display, TEXT("%s plays montage %s"), GetPawn() ? *GetPawn()->GetName() : TEXT("nobody"), Montage ? *Montage->GetName() : TEXT("none"));
}

// Asks for steps by the clock, then logs what the audio device has played since the last call.
// FootstepsPlayed grows in the second part only, so it counts sounds heard by the device, not
// steps asked for.
void ADevPathWalkerController::StepSounds(float DeltaSeconds)
{
	ACharacter* Walker = Cast<ACharacter>(GetPawn());
	UBaseMovementComponent* Movement = Walker ? Cast<UBaseMovementComponent>(Walker->GetCharacterMovement()) : nullptr;
	if (!Movement)
	{
		return;
	}
	SinceFootstep += DeltaSeconds;
	// The timer also runs while the pawn stands, so after a stop longer than FootstepInterval the
	// first step comes as soon as it moves faster than 10 units a second.
	if (SinceFootstep >= FootstepInterval && Movement->Velocity.Size2D() > 10.0)
	{
		SinceFootstep = 0.f;
		Movement->EmitMovementSoundAndNoise(EMovementNoiseType::Walk, 1.f);
	}
	const FAudioDevice* Audio = FAudioDevice::GetForWorld(GetWorld());
	// Without an audio device the steps are still emitted, but nothing is logged or counted.
	if (!Audio)
	{
		return;
	}
	const TArray<FAudioPlayedSound>& Played = Audio->GetPlayedSounds();
	// LoggedSounds is the index of the first entry not yet logged: at 2 with 5 entries, entries 2,
	// 3 and 4 are logged. This relies on the list only growing.
	for (; LoggedSounds < Played.Num(); ++LoggedSounds)
	{
		const FAudioPlayedSound& Sound = Played[LoggedSounds];
		++FootstepsPlayed;
		UE_LOG(LogDevPathWalker, Display, TEXT("%s plays %s at %s"), *Walker->GetName(), Sound.Sound ? *Sound.Sound->GetName() : TEXT("a sound"), *Sound.Location.ToString());
	}
}
