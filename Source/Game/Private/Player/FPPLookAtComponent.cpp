/*
 * Turns the owning character's view pivot towards an actor or one of its sockets and blends the
 * camera's field of view meanwhile. Both look calls go through Start, which seeds the current
 * rotation and field of view from the character and fills Params. TickComponent then eases these
 * values and writes them to pivot and camera until the time runs out or StopLookAt clears the
 * active flag. Without an AFPPCharacter as owner the tick returns early and nothing moves.
 */
#include "Player/FPPLookAtComponent.h"

#include "Camera/CameraComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Player/FPPCharacter.h"

UFPPLookAtComponent::UFPPLookAtComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	// Ticking after physics lets the target and socket positions include this frame's simulated
	// movement.
	PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

AActor* UFPPLookAtComponent::GetLookAtTarget() const
{
	return Cast<AActor>(Params.Target.Get());
}

void UFPPLookAtComponent::LookAtTarget(AActor* InTarget, float InLookInterpSpeed, float InTimeLeft, float InTargetFov, bool bInHoldUntilStopped)
{
	// A root look; a socket kept from an earlier socket look would find nothing on a plain actor.
	Start(InTarget, NAME_None, InLookInterpSpeed, InTimeLeft, InTargetFov, bInHoldUntilStopped);
}

void UFPPLookAtComponent::LookAtSocket(AActor* InTarget, FName InSocketName, float InLookInterpSpeed, float InTimeLeft, float InTargetFov, bool bInHoldUntilStopped)
{
	Start(InTarget, InSocketName, InLookInterpSpeed, InTimeLeft, InTargetFov, bInHoldUntilStopped);
}

void UFPPLookAtComponent::Start(AActor* InTarget, FName InSocketName, float InLookInterpSpeed, float InTimeLeft, float InTargetFov, bool bInHoldUntilStopped)
{
	OwnerCharacter = Cast<AFPPCharacter>(GetOwner());
	if (const AFPPCharacter* Character = OwnerCharacter.Get())
	{
		if (Character->RotatingComponent != nullptr)
		{
			// Seeding from the present view makes the turn begin there instead of at the end of an
			// earlier look.
			LookCurrentRotation = Character->RotatingComponent->GetComponentRotation();
		}
		if (Character->Camera != nullptr)
		{
			LookCurrentFov = Character->Camera->FieldOfView;
			StartFov = LookCurrentFov;
		}
	}
	Params.Target = InTarget;
	Params.SocketName = InSocketName;
	Params.LookInterpSpeed = InLookInterpSpeed;
	Params.TimeLeft = InTimeLeft;
	Params.TargetFov = InTargetFov;
	Params.bHoldUntilStopped = bInHoldUntilStopped;
	Params.bActive = true;
	LookingTime = InTimeLeft;
}

void UFPPLookAtComponent::StopLookAt()
{
	Params.bActive = false;
	Params.bHoldUntilStopped = false;
	Params.TimeLeft = 0.0f;
}

FVector UFPPLookAtComponent::GetLookDirection(const AFPPCharacter& Character) const
{
	const AActor* Target = GetLookAtTarget();
	// A socket look is measured from the view location, a root look from root to root, so eye
	// height plays no part in the latter.
	if (Params.SocketName != NAME_None)
	{
		const ACharacter* TargetCharacter = Cast<ACharacter>(Target);
		const USkeletalMeshComponent* Mesh = TargetCharacter != nullptr ? TargetCharacter->GetMesh() : nullptr;
		const FVector SocketLocation = Mesh != nullptr ? Mesh->GetSocketLocation(Params.SocketName) : FVector::ZeroVector;
		return SocketLocation - Character.GetPawnViewLocation();
	}
	const USceneComponent* TargetRoot = Target != nullptr ? Target->GetRootComponent() : nullptr;
	const USceneComponent* OwnRoot = Character.GetRootComponent();
	const FVector TargetLocation = TargetRoot != nullptr ? TargetRoot->GetComponentLocation() : FVector::ZeroVector;
	const FVector OwnLocation = OwnRoot != nullptr ? OwnRoot->GetComponentLocation() : FVector::ZeroVector;
	return TargetLocation - OwnLocation;
}

void UFPPLookAtComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	AFPPCharacter* Character = OwnerCharacter.Get();
	if (!Params.bActive || Character == nullptr)
	{
		return;
	}

	FRotator Direction = GetLookDirection(*Character).Rotation();
	Direction.Roll = 0.0;
	LookTargetRotation = Direction;

	if (!Params.bHoldUntilStopped)
	{
		// A held look does not count down, so its TimeLeft keeps the starting value.
		Params.TimeLeft -= DeltaTime;
	}
	if (Params.TimeLeft <= 0.0f && !Params.bHoldUntilStopped)
	{
		// Ends now; this frame still shows the last rotation and field of view.
		Params.TimeLeft = 0.0f;
		Params.bActive = false;
	}
	else
	{
		// A speed of zero or less snaps to the target at once; the field of view below follows the
		// same rule.
		LookCurrentRotation = FMath::RInterpTo(LookCurrentRotation, LookTargetRotation, DeltaTime, Params.LookInterpSpeed);
		if (!Character->IsViewInScopeMode())
		{
			const float Difference = Params.TargetFov - LookCurrentFov;
			if (Params.LookInterpSpeed <= 0.0f || Difference * Difference < 1e-8f)
			{
				LookCurrentFov = Params.TargetFov;
			}
			else
			{
				// At speed 5 and a 0.02 s frame this covers a tenth of the gap: from 90 towards 60
				// gives 87. The clamp keeps a long frame from overshooting.
				LookCurrentFov += Difference * FMath::Clamp(DeltaTime * Params.LookInterpSpeed, 0.0f, 1.0f);
			}
		}
	}

	USceneComponent* Pivot = Character->RotatingComponent;
	if (Pivot != nullptr)
	{
		const FRotator Relative = Pivot->GetRelativeRotation();
		Pivot->SetRelativeRotation(FRotator(Relative.Pitch + LookCurrentRotation.Pitch, Relative.Yaw + LookCurrentRotation.Yaw, Relative.Roll + LookCurrentRotation.Roll));
	}
	if (Character->Camera != nullptr)
	{
		Character->Camera->SetFieldOfView(LookCurrentFov);
	}
	if (Pivot != nullptr)
	{
		// The relative write can leave world roll under a tilted parent, so roll is cleared in
		// world space last.
		const FRotator World = Pivot->GetComponentRotation();
		Pivot->SetWorldRotation(FRotator(World.Pitch, World.Yaw, 0.0));
	}
}
