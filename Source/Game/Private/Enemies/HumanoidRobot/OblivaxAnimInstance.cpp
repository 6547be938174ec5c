/*
 * Caches the robot's components once at initialization, then turns their state into plain values
 * on every update for the animation graph. The components are held weakly and checked again at
 * each use, so one that is gone gives a resting value or leaves the last one. Movement, weapon aim
 * and state flags are refreshed first, then the body and head angles.
 */
#include "Enemies/HumanoidRobot/OblivaxAnimInstance.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/OblivaxHealthComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/OblivaxAICharacter.h"

namespace OblivaxAnimInstancePrivate
{
// How far along the aim direction the aimed-at point is placed, in world units.
constexpr double AimReach = 1000.0;
const FName WeaponSocket(TEXT("Weapon"));
}

void UOblivaxAnimInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	AOblivaxAICharacter* Robot = Cast<AOblivaxAICharacter>(TryGetPawnOwner());
	// Character stays unset for another pawn class, and that makes every later update return
	// early.
	if (Robot == nullptr)
	{
		return;
	}
	Character = Robot;
	TArray<UWeaponComponent*> Weapons;
	Robot->GetComponents<UWeaponComponent>(Weapons);
	// Counted only here, so weapon components added later do not change it; exactly two are
	// needed.
	bTwoHanded = Weapons.Num() == 2;
	Movement = Cast<UAIMovementComponent>(Robot->GetCharacterMovement());
	LookAt = Robot->LookAtComponent;
	HeadLookAt = Robot->HeadLookAtComponent;
	Mesh = Robot->GetMesh();
	Cover = Robot->Cover;
	Health = Robot->HealthComponent;
}

void UOblivaxAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	if (!Character.IsValid())
	{
		return;
	}
	UpdateMovementValues(DeltaSeconds);
	if (const ULookAtComponent* Body = LookAt.Get())
	{
		const FRotator Aim = Body->GetCurrentAimOffset();
		Pitch = float(Aim.Pitch);
		Yaw = float(Aim.Yaw);
	}
	if (const ULookAtComponent* Head = HeadLookAt.Get())
	{
		const FRotator Aim = Head->GetCurrentAimOffset();
		HeadPitch = float(Aim.Pitch);
		HeadYaw = float(Aim.Yaw);
	}
}

void UOblivaxAnimInstance::UpdateMovementValues(float DeltaSeconds)
{
	using namespace OblivaxAnimInstancePrivate;
	const AOblivaxAICharacter* Robot = Character.Get();
	const UAIMovementComponent* Move = Movement.Get();
	// In the air the legs do not walk.
	Speed = Move != nullptr && Move->IsFalling() ? 0.f : float(Robot->GetVelocity().Size());
	const float MaxSpeed = Move != nullptr ? Move->GetMaxSpeed() : 0.f;
	// Turned into the robot's own space, so X is forward and Y is right whichever way it faces.
	const FVector LocalDirection = Robot->GetActorRotation().UnrotateVector(Robot->GetVelocity().GetSafeNormal());
	// Running straight ahead at 300 with a maximum of 600 gives (0.5, 0, 0). In the air Speed is
	// 0, so the vector is zero too; the check avoids dividing by a zero maximum.
	BlendSpaceMoveVec = MaxSpeed > 0.f ? LocalDirection * (Speed / MaxSpeed) : FVector::ZeroVector;

	const ULookAtComponent* Body = LookAt.Get();
	const USkeletalMeshComponent* RobotMesh = Mesh.Get();
	// On a zero-length update, or without body look-at or mesh, the last target position stays.
	if (DeltaSeconds != 0.f && Body != nullptr && RobotMesh != nullptr)
	{
		const FVector Direction = (Body->GetReferenceRotation() + Body->GetCurrentAimOffset()).Vector();
		const FTransform Socket = RobotMesh->GetSocketTransform(WeaponSocket);
		// The point lies ahead of the socket along the aim, then goes into socket space, so it
		// also depends on how the animated hand is turned.
		TargetPosition = Socket.InverseTransformPosition(Socket.GetLocation() + Direction * AimReach);
	}

	const ABaseAIController* Controller = Cast<ABaseAIController>(Robot->GetController());
	const UAITargetsComponent* Targets = Controller != nullptr ? Controller->AITargetsComponent.Get() : nullptr;
	// A robot without an AI controller reads as having no target and a hand that is not held
	// lowered.
	bHasTarget = Targets != nullptr && Targets->GetTargetCharacter() != nullptr;
	const UAIStatesComponent* States = Controller != nullptr ? Controller->AIStateComponent.Get() : nullptr;
	bHandAlwaysLowered = States != nullptr && States->bHandAlwaysLowered;
	const UOblivaxHealthComponent* RobotHealth = Health.Get();
	bIsFainted = RobotHealth != nullptr && RobotHealth->IsFainted();
	const UCoverComponent* RobotCover = Cover.Get();
	bIsInReferencePoint = RobotCover != nullptr && RobotCover->IsInReferencePoint();
	bIsLeaveCoverState = RobotCover != nullptr && RobotCover->IsLeaveCoverState();
	bIsLeaveCoverRequest = RobotCover != nullptr && RobotCover->IsLeaveCoverRequest();
}
