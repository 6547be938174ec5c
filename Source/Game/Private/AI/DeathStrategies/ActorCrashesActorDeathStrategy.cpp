/*
 * Sends a dying pawn down onto a lower member of its group and kills both when it arrives. The
 * check chooses the target and StartDeathProcedure picks it up again from the pawn's blackboard
 * under CrashTargetKey, so no member field links the two steps. TickStrategy then moves the pawn
 * until the squared-distance test passes. A missing or lost target turns the strategy into a plain
 * death on the spot, and both endings go through Finalize.
 */
#include "AI/DeathStrategies/ActorCrashesActorDeathStrategy.h"

#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Math/UnrealMathUtility.h"

const FName UActorCrashesActorDeathStrategy::CrashTargetKey(TEXT("CrashTarget"));

UActorCrashesActorDeathStrategy::UActorCrashesActorDeathStrategy(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bIsTickable = true;
}

bool UActorCrashesActorDeathStrategy::CheckIfCanExecuteDeathStrategy_Implementation(APawn* InPawn, const FDamageInfo& DamageInfo)
{
	if (!Super::CheckIfCanExecuteDeathStrategy_Implementation(InPawn, DamageInfo) || InPawn == nullptr)
	{
		return false;
	}
	AAIController* Controller = Cast<AAIController>(InPawn->GetController());
	const UAIGroupComponent* Group = GetComponentByNameOrClass<UAIGroupComponent>(Controller);
	// The health asks after announcing the death, by which time the pawn has left its group.
	const AAIGroupLeader* Leader = Group != nullptr ? Group->GetLeader() : nullptr;
	// The current leader comes first; the one remembered at death is a fallback for a pawn already
	// out of its group.
	if (!IsValid(Leader) && Group != nullptr)
	{
		Leader = Group->GetLeaderLeftOnDeath();
	}
	if (!IsValid(Leader))
	{
		return false;
	}
	const FVector Location = InPawn->GetActorLocation();
	const double MaxDistanceSquared = static_cast<double>(MaxDistanceToCrashTarget) * MaxDistanceToCrashTarget;
	for (const TWeakObjectPtr<APawn>& MemberPtr : Leader->GetMembers())
	{
		APawn* Member = MemberPtr.Get();
		if (!IsValid(Member) || Member == InPawn)
		{
			continue;
		}
		const FVector MemberLocation = Member->GetActorLocation();
		// The first member that fits is taken, not the nearest. With the default 1000 the limit is
		// 1,000,000: a member 600 below and 700 aside gives 850,000 and fits, while 800 below and
		// 700 aside gives 1,130,000 and does not.
		if (MemberLocation.Z < Location.Z && FVector::DistSquared(MemberLocation, Location) < MaxDistanceSquared)
		{
			// Without a blackboard the check still succeeds, but StartDeathProcedure then finds no
			// target and the pawn dies where it is.
			if (UBlackboardComponent* Blackboard = Controller->GetBlackboardComponent())
			{
				Blackboard->SetValueAsObject(CrashTargetKey, Member);
			}
			return true;
		}
	}
	return false;
}

void UActorCrashesActorDeathStrategy::StartDeathProcedure(APawn* InPawn, UHealthComponent* InHealthComponent, const FDamageInfo& /*DamageInfo*/)
{
	HealthComponent = InHealthComponent;
	Pawn = InPawn;
	const AAIController* Controller = InPawn != nullptr ? Cast<AAIController>(InPawn->GetController()) : nullptr;
	const UBlackboardComponent* Blackboard = Controller != nullptr ? Controller->GetBlackboardComponent() : nullptr;
	CrashTarget = Blackboard != nullptr ? Cast<APawn>(Blackboard->GetValueAsObject(CrashTargetKey)) : nullptr;
	AcceptableOffsetSquared = AcceptableOffset * AcceptableOffset;
	if (APawn* Target = CrashTarget.Get())
	{
		// A root that is no capsule leaves the reach at 0, so arrival then depends on
		// AcceptableOffset alone.
		if (const UCapsuleComponent* Capsule = Cast<UCapsuleComponent>(Target->GetRootComponent()))
		{
			const FVector Scale = Capsule->GetComponentScale();
			const float Radius = Capsule->GetUnscaledCapsuleRadius() * static_cast<float>(FMath::Min(Scale.X, Scale.Y));
			CrashTargetReachSquared = 2.f * Radius * Radius;
		}
		return;
	}
	DieWithoutTarget();
}

void UActorCrashesActorDeathStrategy::DieWithoutTarget()
{
	if (HealthComponent != nullptr)
	{
		HealthComponent->ForceDeath(FVector::ZeroVector, NAME_None);
	}
	Finalize();
}

void UActorCrashesActorDeathStrategy::TickStrategy(float DeltaTime)
{
	if (!bIsRunning)
	{
		return;
	}
	APawn* Target = CrashTarget.Get();
	// Tested on each running tick because the target can vanish during the drop.
	if (!IsValid(Target) || !IsValid(Pawn))
	{
		DieWithoutTarget();
		return;
	}
	const FVector TargetLocation = Target->GetActorLocation();
	// The target's position is read anew each tick, so a moving target is followed. At 400 cm/s a
	// 0.05 s tick moves the pawn at most 20 cm, and the step does not overshoot.
	const FVector NewLocation = FMath::VInterpConstantTo(Pawn->GetActorLocation(), TargetLocation, DeltaTime, InterpolationSpeed);
	// Arrival means distance squared below offset squared plus reach. An offset of 75 and a
	// capsule radius of 40 give 5625 + 3200 = 8825, or about 94 cm between the actor locations.
	if (FVector::DistSquared(NewLocation, TargetLocation) - AcceptableOffsetSquared < CrashTargetReachSquared)
	{
		bReachedTarget = true;
	}
	// The move is not swept, so geometry in between does not stop the drop.
	Pawn->SetActorLocation(NewLocation, false, nullptr, ETeleportType::None);
	if (!bReachedTarget)
	{
		return;
	}
	if (UAiHealthComponent* TargetHealth = GetComponentByNameOrClass<UAiHealthComponent>(Target))
	{
		// These switches go in before ForceDeath so that they already hold when the target's death
		// runs.
		TargetHealth->bShouldEnterDyingState = false;
		TargetHealth->bDeathStrategiesAllowed = !bBlockDeathStrategyOnCrashedActor;
		TargetHealth->ForceDeath(FVector::ZeroVector, NAME_None);
	}
	if (UAiHealthComponent* OwnHealth = Cast<UAiHealthComponent>(HealthComponent))
	{
		OwnHealth->bActivateRagdollOnForceDeath = true;
		OwnHealth->ForceDeath(FVector::ZeroVector, NAME_None);
	}
	else if (HealthComponent != nullptr)
	{
		HealthComponent->ForceDeath(FVector::ZeroVector, NAME_None);
	}
	Finalize();
}
