/*
 * Borrows one character for a staged animation: SnapIn records and changes its state, Tick glides
 * it onto the helper, and SnapOut leads to ActualSnapOut, which restores what was recorded. The
 * steps are joined by the helper's own events: the end of the glide or of a montage is broadcast,
 * and handlers bound in PostInitializeComponents decide whether that releases the character. The
 * Saved fields link both ends, so ActualSnapOut relies on an earlier SnapIn with the same
 * settings.
 */
#include "Player/SnapHelper.h"

#include "AI/AISndMoveToComponent.h"
#include "AI/BaseAIController.h"
#include "AI/WaypointSystem.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/Controller.h"
#include "TimerManager.h"

namespace
{
// Smaller steps than these count as no move: the glide has arrived.
constexpr double SnapRotationTolerance = 1e-4;
constexpr double SnapLocationTolerance = 1e-4;

// Looks on the controller first and then on its pawn, so the component may sit on either. A null
// controller gives null, which lets ActualSnapOut pass GetController() unchecked.
UAISndMoveToComponent* FindSecondaryMoveTo(const AController* Controller)
{
	if (!Controller)
	{
		return nullptr;
	}
	if (UAISndMoveToComponent* Component = Controller->FindComponentByClass<UAISndMoveToComponent>())
	{
		return Component;
	}
	const APawn* Pawn = Controller->GetPawn();
	return Pawn ? Pawn->FindComponentByClass<UAISndMoveToComponent>() : nullptr;
}
} // namespace

ASnapHelper::ASnapHelper(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;

	CapsuleComponent = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CapsuleComponent"));
	// The engine's default character capsule size. As the capsule is the root, the helper's
	// location is a capsule centre, the same point GetActorLocation gives for a character.
	CapsuleComponent->InitCapsuleSize(34.0f, 88.0f);
	CapsuleComponent->SetCollisionProfileName(TEXT("NoCollision"));
	CapsuleComponent->SetCanEverAffectNavigation(false);
	RootComponent = CapsuleComponent;

	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("CharacterMesh0"));
	Mesh->SetupAttachment(CapsuleComponent);
	Mesh->SetHiddenInGame(true);
	Mesh->SetGenerateOverlapEvents(false);
	Mesh->SetCanEverAffectNavigation(false);
}

void ASnapHelper::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (CapsuleComponent)
	{
		CapsuleComponent->OnComponentBeginOverlap.AddDynamic(this, &ASnapHelper::OnComponentBeginOverlap);
	}
	SetActorTickEnabled(false);
	OnSnapInFinished.AddDynamic(this, &ASnapHelper::SnapInFinished);
	OnStartMontageFinished.AddDynamic(this, &ASnapHelper::StartMontageFinished);
	OnEndMontageFinished.AddDynamic(this, &ASnapHelper::EndMontageFinished);
}

void ASnapHelper::BeginPlay()
{
	Super::BeginPlay();
	if (Mesh)
	{
		Mesh->DestroyComponent();
		Mesh = nullptr;
	}
}

void ASnapHelper::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		FTimerManager& Timers = World->GetTimerManager();
		Timers.ClearTimer(StartMontageTimer);
		Timers.ClearTimer(EndMontageTimer);
		Timers.ClearTimer(StartMontageAfterSnapTimer);
	}
}

void ASnapHelper::OnComponentBeginOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	// The null test matters because an unset CharacterReference also yields null, and two nulls
	// would compare equal.
	if (OtherActor != nullptr && OtherActor == CharacterReference.Get() && bShouldSnapOnOverlap)
	{
		SnapIn();
	}
}

// The finish event comes from a timer set to the length PlayAnimMontage returns, not from the
// animation, so stopping the montage early does not bring it forward. The weak lambda does not run
// once the helper is destroyed.
void ASnapHelper::PlayStartMontage(FTimerHandle& Timer)
{
	ACharacter* Character = CharacterReference.Get();
	UWorld* World = GetWorld();
	if (!Character || !World || !StartMontage)
	{
		return;
	}
	const float Length = Character->PlayAnimMontage(StartMontage, 1.0f);
	World->GetTimerManager().SetTimer(Timer, FTimerDelegate::CreateWeakLambda(this, [this]() { OnStartMontageFinished.Broadcast(); }), Length, false);
}

// Values are saved just before they are overwritten, as ActualSnapOut restores from those copies.
// Without a valid character, or while a glide is running, the call changes nothing.
void ASnapHelper::SnapIn()
{
	ACharacter* Character = CharacterReference.Get();
	if (bSnapInRunning || !IsValid(Character))
	{
		return;
	}
	bIsSnappedIn = true;
	bSnapInRunning = true;

	if (StartMontage && !bPlayStartMontageAfterSnap)
	{
		PlayStartMontage(StartMontageTimer);
	}

	SnapRotation = Character->GetActorRotation();
	SnapLocation = Character->GetActorLocation();
	SetActorTickEnabled(true);

	if (USkeletalMeshComponent* CharacterMesh = Character->GetMesh())
	{
		bSavedUseAttachParentBound = CharacterMesh->bUseAttachParentBound;
		CharacterMesh->bUseAttachParentBound = false;
	}

	UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
	if (bShouldStopEverything)
	{
		if (Movement)
		{
			Movement->StopMovementImmediately();
		}
		if (UAIComponent* AI = Character->FindComponentByClass<UAIComponent>())
		{
			SavedStance = AI->GetStance();
			AI->SetStance(EStance::CARELESS);
		}
		if (AController* Controller = Character->GetController())
		{
			ABaseAIController* AIController = Cast<ABaseAIController>(Controller);
			if (AIController)
			{
				AIController->GetWaypointSystem()->AbortCurrentWaypoint();
			}
			if (UAISndMoveToComponent* SecondaryMoveTo = FindSecondaryMoveTo(Controller))
			{
				// Set before StopMovement, so a secondary move requested in reaction to the stop
				// already meets the block. ActualSnapOut lifts it with the same reason.
				SecondaryMoveTo->SetBlockSecondaryMoveToRequests(true, EBlockSecondaryMoveToReason::DuringStaticAnimation);
			}
			Controller->StopMovement();
			if (AIController)
			{
				AIController->StopForegroundWaypoint();
				AIController->ResetLookAt(true, EGameplaySystemControlScheme::NotDefined);
			}
		}
	}

	if (Movement)
	{
		Movement->bUpdateOnlyIfRendered = false;
		if (bDisableGravity)
		{
			SavedGravityScale = Movement->GravityScale;
			SavedMovementMode = Movement->MovementMode;
			Movement->GravityScale = 0.0f;
			Movement->SetMovementMode(MOVE_Custom, 0);
			Character->MovementModeChangedDelegate.AddDynamic(this, &ASnapHelper::SetCustomMovementMode);
		}
	}

	if (bManipulateCollisions)
	{
		if (UCapsuleComponent* Capsule = Character->GetCapsuleComponent())
		{
			SavedCollisionProfileName = Capsule->GetCollisionProfileName();
			Capsule->SetCollisionProfileName(AnimCollisionProfileName);
		}
	}
}

void ASnapHelper::Tick(float DeltaTime)
{
	Super::Tick(DeltaTime);
	UpdateSnapIn(DeltaTime);
}

void ASnapHelper::UpdateSnapIn(float DeltaTime)
{
	ACharacter* Character = CharacterReference.Get();
	if (!bSnapInRunning || !IsValid(Character))
	{
		return;
	}
	const FRotator NewRotation = FMath::RInterpConstantTo(SnapRotation, GetActorRotation(), DeltaTime, InterpSpeedRotation);
	const FVector NewLocation = FMath::VInterpConstantTo(SnapLocation, GetActorLocation(), DeltaTime, InterpSpeedLocation);
	// Normalizing keeps a step across the half turn short: from 179 to -179 degrees the plain
	// difference is -358, which becomes 2.
	const FRotator RotationDelta = (NewRotation - SnapRotation).GetNormalized();
	const FVector LocationDelta = NewLocation - SnapLocation;
	SnapRotation = NewRotation;
	SnapLocation = NewLocation;

	const bool bRotationChanged = FMath::Abs(RotationDelta.Pitch) > SnapRotationTolerance || FMath::Abs(RotationDelta.Yaw) > SnapRotationTolerance
		|| FMath::Abs(RotationDelta.Roll) > SnapRotationTolerance;
	const bool bLocationChanged = FMath::Abs(LocationDelta.X) > SnapLocationTolerance || FMath::Abs(LocationDelta.Y) > SnapLocationTolerance
		|| FMath::Abs(LocationDelta.Z) > SnapLocationTolerance;
	if (bRotationChanged)
	{
		Character->SetActorRotation(Character->GetActorRotation() + RotationDelta);
	}
	if (bLocationChanged)
	{
		Character->SetActorLocation(Character->GetActorLocation() + LocationDelta, false, nullptr, ETeleportType::None);
	}
	if (bRotationChanged || bLocationChanged)
	{
		return;
	}

	// The state is settled before the broadcast, because a listener may call SnapIn at once, and
	// SnapIn refuses while bSnapInRunning is set.
	SetActorTickEnabled(false);
	bSnapInRunning = false;
	OnSnapInFinished.Broadcast();
	if (bPlayStartMontageAfterSnap && StartMontage)
	{
		PlayStartMontage(StartMontageAfterSnapTimer);
	}
}

void ASnapHelper::SnapInFinished()
{
	if (SnapOutCondition == ESnapOutAfter::SnapIn)
	{
		SnapOut();
	}
}

// The start montage may end before the glide. At 100 units per second, a 2-second montage played
// at once ends a 250-unit glide after about 200 units.
void ASnapHelper::StartMontageFinished()
{
	if (SnapOutCondition == ESnapOutAfter::StartMontageFinished)
	{
		SnapOut();
	}
}

void ASnapHelper::EndMontageFinished()
{
	ActualSnapOut();
}

void ASnapHelper::SnapOut()
{
	if (!bIsSnappedIn)
	{
		return;
	}
	if (bSnapInRunning)
	{
		SetActorTickEnabled(false);
		bSnapInRunning = false;
	}
	ACharacter* Character = CharacterReference.Get();
	if (!IsValid(Character))
	{
		return;
	}
	// With no end montage to wait for, the release happens inside this call, and the start montage
	// is stopped whatever bInterruptStartMontageWhenEndMontagePlays says.
	if (!EndMontage)
	{
		if (StartMontage)
		{
			Character->StopAnimMontage(StartMontage);
		}
		ActualSnapOut();
		return;
	}
	if (StartMontage && bInterruptStartMontageWhenEndMontagePlays)
	{
		Character->StopAnimMontage(StartMontage);
	}
	const float Length = Character->PlayAnimMontage(EndMontage, 1.0f);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(EndMontageTimer, FTimerDelegate::CreateWeakLambda(this, [this]() { OnEndMontageFinished.Broadcast(); }), Length, false);
	}
}

// Reads the settings as they are now, so bManipulateCollisions, bShouldStopEverything and
// bDisableGravity must keep their values while the character is held; otherwise a change stays in
// place or a value that was not saved is restored. If the character is gone, just the flag and the
// event remain.
void ASnapHelper::ActualSnapOut()
{
	ACharacter* Character = CharacterReference.Get();
	if (IsValid(Character))
	{
		if (bManipulateCollisions)
		{
			RevertCollision();
		}
		if (USkeletalMeshComponent* CharacterMesh = Character->GetMesh())
		{
			CharacterMesh->bUseAttachParentBound = bSavedUseAttachParentBound;
		}
		AController* Controller = Character->GetController();
		if (bShouldStopEverything)
		{
			if (UAIComponent* AI = Character->FindComponentByClass<UAIComponent>())
			{
				AI->SetStance(SavedStance);
			}
			if (UAISndMoveToComponent* SecondaryMoveTo = FindSecondaryMoveTo(Controller))
			{
				SecondaryMoveTo->SetBlockSecondaryMoveToRequests(false, EBlockSecondaryMoveToReason::DuringStaticAnimation);
			}
		}
		if (ABaseAIController* AIController = Cast<ABaseAIController>(Controller))
		{
			AIController->UpdateMovementOrientationFlag();
		}
		if (bDisableGravity)
		{
			UCharacterMovementComponent* Movement = Character->GetCharacterMovement();
			// The handler must go first: if the saved mode is MOVE_Falling, restoring it would
			// trigger the handler, which would switch back to MOVE_Custom.
			Character->MovementModeChangedDelegate.RemoveDynamic(this, &ASnapHelper::SetCustomMovementMode);
			if (Movement)
			{
				Movement->GravityScale = SavedGravityScale;
				Movement->SetMovementMode(SavedMovementMode, 0);
			}
		}
	}
	bIsSnappedIn = false;
	OnSnapOutFinished.Broadcast();
}

// Blueprints can call this before the release; ActualSnapOut then sets the same profile again. It
// needs an earlier SnapIn with bManipulateCollisions on, which fills the saved name.
void ASnapHelper::RevertCollision()
{
	ACharacter* Character = CharacterReference.Get();
	if (!IsValid(Character))
	{
		return;
	}
	if (UCapsuleComponent* Capsule = Character->GetCapsuleComponent())
	{
		Capsule->SetCollisionProfileName(SavedCollisionProfileName);
	}
}

// SetMovementMode fires the same delegate again, but by then the mode is MOVE_Custom, so the
// nested call does nothing and the recursion ends.
void ASnapHelper::SetCustomMovementMode(ACharacter* Character, EMovementMode /*PrevMovementMode*/, uint8 /*PreviousCustomMode*/)
{
	UCharacterMovementComponent* Movement = Character ? Character->GetCharacterMovement() : nullptr;
	if (Movement && Movement->MovementMode == MOVE_Falling)
	{
		Movement->SetMovementMode(MOVE_Custom, 0);
	}
}
