/*
 * Runs a timer with two states: idle counts down to a search for a second target, focus counts
 * down to its release. TryStartFocus takes one side of the tank from the controller, points that
 * side's light and gun at the target and sets the gun to manual; TickNode then works the trigger.
 * StopFocus hands the side back, and OnCeaseRelevant calls it if a focus is still running. The
 * state lives in node memory, where bLeftSide must not change during a focus, because StopFocus
 * uses it to find the side to restore.
 */
#include "AI/BehaviorTree/BTS_TankFreakyFocus.h"

#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Enemies/Machines/SkarnTankController.h"
#include "Enemies/SkarnTank.h"
#include "Weapons/Weapon.h"

namespace BTSTankFreakyFocusPrivate
{
// Uniform between Value - Deviation and Value + Deviation: the default focus time of 18 with
// deviation 7 gives 11 to 25 seconds.
float Draw(float Value, float Deviation)
{
	return (Value - Deviation) + FMath::FRand() * (2.f * Deviation);
}

float DegreesBetween(const FVector& A, const FVector& B)
{
	// The clamp keeps rounding from pushing the cosine outside -1 to 1. A zero-length vector
	// normalises to zero, so it counts as 90 degrees from anything.
	return float(FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(FVector::DotProduct(A.GetSafeNormal(), B.GetSafeNormal()), -1.0, 1.0))));
}

struct FFrame
{
	FVector Eye = FVector::ZeroVector;
	FVector Look = FVector::XAxisVector;
	FVector Left = -FVector::YAxisVector;
};

// Returns false and leaves Out untouched when the tank has no body look-at, so callers must test
// the result before using the frame.
bool FrameOf(const ASkarnTank& Tank, FFrame& Out)
{
	const ULookAtComponent* Body = Tank.BodyLookAtComponent;
	if (!Body)
	{
		return false;
	}
	Out.Eye = Body->GetEyePoint();
	Out.Look = UPawnFunctionLibrary::GetLookingRotation(&Tank, Body).Vector();
	const FVector Up = Tank.GetMesh() ? Tank.GetMesh()->GetUpVector() : FVector::UpVector;
	// Turning around the mesh's up axis keeps the sides right on a tilted hull. With look +X and
	// up +Z this gives -Y.
	Out.Left = Out.Look.RotateAngleAxis(-90.0, Up);
	return true;
}
} // namespace BTSTankFreakyFocusPrivate

using namespace BTSTankFreakyFocusPrivate;

UBTS_TankFreakyFocus::UBTS_TankFreakyFocus(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = true;
	bNotifyCeaseRelevant = true;
	bNotifyTick = true;
}

void UBTS_TankFreakyFocus::OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	Super::OnBecomeRelevant(OwnerComp, NodeMemory);
	FBTTankFreakyFocusMemory* Memory = reinterpret_cast<FBTTankFreakyFocusMemory*>(NodeMemory);
	*Memory = FBTTankFreakyFocusMemory();
	Memory->Controller = Cast<ASkarnTankController>(OwnerComp.GetOwner());
	Memory->Tank = Memory->Controller ? Cast<ASkarnTank>(Memory->Controller->GetPawn()) : nullptr;
	Memory->Timer = StartingIdleTime;
}

void UBTS_TankFreakyFocus::TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds)
{
	FBTTankFreakyFocusMemory& Memory = *reinterpret_cast<FBTTankFreakyFocusMemory*>(NodeMemory);
	if (!IsValid(Memory.Controller) || !IsValid(Memory.Tank) || !Memory.Tank->SkarnTankParams.bUseMultiTargets)
	{
		Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
		return;
	}
	Memory.Timer -= DeltaSeconds;
	if (Memory.Timer < 0.f)
	{
		if (Memory.bFocusing)
		{
			StopFocus(Memory, true);
		}
		else
		{
			// A failed search leaves Timer below zero, so the search runs again on each tick until
			// a target is found.
			TryStartFocus(Memory);
		}
	}
	else if (Memory.bFocusing)
	{
		FFrame Frame;
		AActor* Target = Memory.FocusTarget.Get();
		const bool bFramed = FrameOf(*Memory.Tank, Frame);
		const FVector ToTarget = Target && bFramed ? (Target->GetActorLocation() - Frame.Eye).GetSafeNormal() : FVector::ZeroVector;
		const FVector Side = Memory.bLeftSide ? Frame.Left : -Frame.Left;
		// The limits are looser than those for taking a target, so a focus does not flicker: by
		// default it starts under 45 degrees and ends above 60. The 95 lets the target cross 5
		// degrees past the centre line before its gun gives it up.
		if (!Target || !bFramed || DegreesBetween(Frame.Look, ToTarget) > LoosingFocusThreshold || DegreesBetween(Side, ToTarget) >= 95.f)
		{
			StopFocus(Memory, true);
		}
		else
		{
			UAIWeaponComponent* Gun = Memory.bLeftSide ? Memory.Tank->LeftWeaponComponent.Get() : Memory.Tank->RightWeaponComponent.Get();
			ULookAtComponent* GunLookAt = Memory.Tank->GetGunLookAtComponent(Memory.bLeftSide);
			const FVector Aim = GunLookAt ? UPawnFunctionLibrary::GetLookingRotation(Memory.Tank, GunLookAt).Vector() : Frame.Look;
			if (Gun && UPawnFunctionLibrary::IsTargetInCone(Target, Memory.Tank, GunLookAt, FireConeCos, Aim, false))
			{
				if (!Gun->IsShooting())
				{
					Gun->StartShooting();
				}
			}
			else if (Gun && Gun->IsShooting())
			{
				Gun->StopShooting(false);
			}
		}
	}
	Super::TickNode(OwnerComp, NodeMemory, DeltaSeconds);
}

void UBTS_TankFreakyFocus::TryStartFocus(FBTTankFreakyFocusMemory& Memory) const
{
	const UAITargetsComponent* Targets = Memory.Controller->AITargetsComponent;
	FFrame Frame;
	if (!Targets || Targets->GetTargets().Num() < 2 || !FrameOf(*Memory.Tank, Frame))
	{
		return;
	}
	// A second target: every record but the one fought now.
	const APawn* Current = Targets->GetTargetCharacter();
	AActor* Chosen = nullptr;
	FVector ToChosen = FVector::ZeroVector;
	for (const FTargetInfo& Record : Targets->GetTargets())
	{
		AActor* Candidate = Record.Target.Get();
		// StopFocus leaves FocusTarget set, so the last focus target is passed over until another
		// one has been chosen.
		if (!Candidate || Candidate == Current || Candidate == Memory.FocusTarget.Get())
		{
			continue;
		}
		const FVector To = (Candidate->GetActorLocation() - Frame.Eye).GetSafeNormal();
		// The first record in range wins, in list order; it need not be the nearest or the most
		// central.
		if (DegreesBetween(Frame.Look, To) < AcceptanceDegreesThreshold)
		{
			Chosen = Candidate;
			ToChosen = To;
			break;
		}
	}
	if (!Chosen)
	{
		return;
	}
	ASkarnTank& Tank = *Memory.Tank;
	// The left side is favoured near the centre: a level target 4 degrees right of the look is 94
	// degrees from Left and goes to the left gun, one at 6 degrees is 96 and goes to the right.
	Memory.bLeftSide = DegreesBetween(Frame.Left, ToChosen) < 95.f;
	ULookAtComponent* Light = Memory.bLeftSide ? Tank.LLightLookAtComponent.Get() : Tank.RLightLookAtComponent.Get();
	ULookAtComponent* GunLookAt = Tank.GetGunLookAtComponent(Memory.bLeftSide);
	(Memory.bLeftSide ? Memory.Controller->bLeftSideEnabled : Memory.Controller->bRightSideEnabled) = false;
	for (ULookAtComponent* LookAt : {Light, GunLookAt})
	{
		if (LookAt)
		{
			LookAt->LookAtTarget(Chosen);
		}
	}
	if (UAIWeaponComponent* Gun = Memory.bLeftSide ? Tank.LeftWeaponComponent.Get() : Tank.RightWeaponComponent.Get())
	{
		// StopFocus sets the control scheme and the perfect aim back, so a setting changed here
		// needs its counterpart there.
		Gun->WeaponControlScheme = EGameplaySystemControlScheme::Manual;
		if (AWeapon* Weapon = Gun->GetCurrentWeapon())
		{
			Weapon->bHasPerfectAim = false;
		}
	}
	Memory.bFocusing = true;
	Memory.Timer = Draw(FocusTime, FocusTimeDeviation);
	Memory.FocusTarget = Chosen;
}

void UBTS_TankFreakyFocus::StopFocus(FBTTankFreakyFocusMemory& Memory, bool bNewIdle) const
{
	// Controller and tank are tested separately, so whichever still exists gets its part restored.
	if (IsValid(Memory.Controller))
	{
		(Memory.bLeftSide ? Memory.Controller->bLeftSideEnabled : Memory.Controller->bRightSideEnabled) = true;
	}
	if (IsValid(Memory.Tank))
	{
		if (UAIWeaponComponent* Gun = Memory.bLeftSide ? Memory.Tank->LeftWeaponComponent.Get() : Memory.Tank->RightWeaponComponent.Get())
		{
			Gun->WeaponControlScheme = EGameplaySystemControlScheme::AI;
			if (AWeapon* Weapon = Gun->GetCurrentWeapon())
			{
				Weapon->bHasPerfectAim = true;
			}
			Gun->StopShooting(false);
		}
	}
	Memory.bFocusing = false;
	if (bNewIdle)
	{
		Memory.Timer = Draw(IdleTime, IdleTimeDeviation);
	}
}

void UBTS_TankFreakyFocus::OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTTankFreakyFocusMemory& Memory = *reinterpret_cast<FBTTankFreakyFocusMemory*>(NodeMemory);
	if (Memory.bFocusing)
	{
		// No idle time is drawn here, because OnBecomeRelevant resets the memory and starts from
		// StartingIdleTime.
		StopFocus(Memory, false);
	}
	Super::OnCeaseRelevant(OwnerComp, NodeMemory);
}
