/*
 * Turns the loss of a listed bone into a critical state and, after a delay, into the pawn's death.
 * InitializeComponent listens for possession, OnPossessed binds to the new pawn's health and
 * bones, and OnBoneDestruction announces the state and starts the timer that ends in DestroyOwner.
 * The pawn's components are held weakly, and unbinding goes through those pointers, so
 * UnbindFromPawn has to run before they are reset.
 */
#include "AI/AIDamageControlComponent.h"

#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/Bones/DestructibleBonesComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"

UAIDamageControlComponent::UAIDamageControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	// Without this flag the engine does not call InitializeComponent, and possession would go
	// unnoticed.
	bWantsInitializeComponent = true;
}

void UAIDamageControlComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AAIController* Owner = Cast<AAIController>(GetOwner());
	if (Owner == nullptr)
	{
		return;
	}
	Controller = Owner;
	Owner->OnPossessedPawnChanged.AddUniqueDynamic(this, &UAIDamageControlComponent::OnPossessed);
	AIStates = GetComponentByNameOrClass<UAIStatesComponent>(Owner);
}

void UAIDamageControlComponent::OnPossessed(APawn* OldPawn, APawn* NewPawn)
{
	if (OldPawn != nullptr)
	{
		UnbindFromPawn();
		PawnHealthComponent.Reset();
		DestructibleBones.Reset();
	}
	if (NewPawn == nullptr)
	{
		return;
	}
	if (UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(NewPawn))
	{
		Health->OnDeath.AddUniqueDynamic(this, &UAIDamageControlComponent::OnPawnDeath);
		PawnHealthComponent = Health;
	}
	if (UDestructibleBonesComponent* Bones = GetComponentByNameOrClass<UDestructibleBonesComponent>(NewPawn))
	{
		Bones->OnBoneDestruction.AddUniqueDynamic(this, &UAIDamageControlComponent::OnBoneDestruction);
		DestructibleBones = Bones;
	}
	if (const UAIComponent* AI = GetComponentByNameOrClass<UAIComponent>(NewPawn))
	{
		if (AI->AIParams.bOverrideDamageControlConfig)
		{
			// The pawn's map replaces the whole map of the component; entries are not merged.
			DamageControlMap = AI->AIParams.OverrideDamageControlMap;
		}
	}
}

void UAIDamageControlComponent::OnBoneDestruction(FName Bone, EBoneRemovalActionType /*BoneRemovalActionType*/)
{
	const EAICriticallyDamaged* State = DamageControlMap.Find(Bone);
	if (State == nullptr)
	{
		return;
	}
	if (!bCriticalStateReached || bCanChangeStateMultipleTimes)
	{
		// Copied because a listener may change DamageControlMap during the broadcast, which could
		// leave State dangling.
		const EAICriticallyDamaged Announced = *State;
		OnCriticalState.Broadcast(Announced);
		if (UAIStatesComponent* States = AIStates.Get())
		{
			States->BP_SetAIState(EAIState::DEAD);
		}
		if (const AAIController* Owner = Controller.Get())
		{
			if (UBlackboardComponent* Blackboard = Owner->GetBlackboardComponent())
			{
				Blackboard->SetValueAsEnum(FName(TEXT("CriticallyDamaged")), static_cast<uint8>(Announced));
			}
		}
		bCriticalStateReached = true;
		// In this mode the bone binding stays, so the next listed bone announces again, and the
		// timer code below is not reached.
		if (bCanChangeStateMultipleTimes)
		{
			return;
		}
	}
	UnbindFromPawn();
	// Without the delayed kill the pointers are dropped at once; with it they are kept, because
	// DestroyOwner reaches the pawn through PawnHealthComponent.
	if (!bDestroyAfterDuration)
	{
		ForgetPawn();
		return;
	}
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	if (Timers.TimerExists(DestructionTimerHandle) && !Timers.IsTimerPaused(DestructionTimerHandle))
	{
		return;
	}
	// A delay of 0 or less starts no timer, so the pawn is then not killed.
	Timers.SetTimer(DestructionTimerHandle, this, &UAIDamageControlComponent::DestroyOwner, DestructionDelay, false);
}

// Kills the pawn through its health component; the controller itself is not destroyed. Clearing
// the timer first keeps a direct call from being followed by a second, timed one.
void UAIDamageControlComponent::DestroyOwner()
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(DestructionTimerHandle);
	}
	if (UHealthComponent* Health = PawnHealthComponent.Get())
	{
		Health->ForceDeath(FVector::ZeroVector, NAME_None);
	}
	ForgetPawn();
}

void UAIDamageControlComponent::OnPawnDeath(APawn* /*Pawn*/)
{
	// Bones that break on the dead pawn after this no longer set a critical state.
	UnbindFromPawn();
}

void UAIDamageControlComponent::UnbindFromPawn()
{
	if (UHealthComponent* Health = PawnHealthComponent.Get())
	{
		Health->OnDeath.RemoveDynamic(this, &UAIDamageControlComponent::OnPawnDeath);
	}
	if (UDestructibleBonesComponent* Bones = DestructibleBones.Get())
	{
		Bones->OnBoneDestruction.RemoveDynamic(this, &UAIDamageControlComponent::OnBoneDestruction);
	}
}

void UAIDamageControlComponent::ForgetPawn()
{
	PawnHealthComponent.Reset();
	DestructibleBones.Reset();
	AIStates.Reset();
}
