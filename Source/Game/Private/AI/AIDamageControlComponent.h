#pragma once

// UAIDamageControlComponent: on an AI controller. A destroyed bone of the possessed pawn that is
// listed in the map puts the unit into a critical state (announced, written to the blackboard,
// the AI state set to dead) and, unless configured otherwise, kills the pawn after a delay.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Characters/Components/Bones/DestructibleBonesTypes.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIDamageControlComponent.generated.h"

class AAIController;
class APawn;
class UAIStatesComponent;
class UDestructibleBonesComponent;
class UHealthComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAICriticalState, EAICriticallyDamaged, CriticallyDamaged);

UCLASS(ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIDamageControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIDamageControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;

	UFUNCTION()
	void OnPossessed(APawn* OldPawn, APawn* NewPawn);

	UFUNCTION()
	void OnPawnDeath(APawn* Pawn);

	UFUNCTION()
	void OnBoneDestruction(FName Bone, EBoneRemovalActionType BoneRemovalActionType);

	// The kill timer's end.
	UFUNCTION()
	void DestroyOwner();

	UPROPERTY(BlueprintAssignable, Category = "Damage Control")
	FOnAICriticalState OnCriticalState;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage Control")
	bool bDestroyAfterDuration = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage Control")
	float DestructionDelay = 10.f;

	// Every listed bone announces again, and no kill timer is started.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage Control")
	bool bCanChangeStateMultipleTimes = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Damage Control")
	TMap<FName, EAICriticallyDamaged> DamageControlMap;

	bool IsCriticalStateReached() const { return bCriticalStateReached; }
	const FTimerHandle& GetDestructionTimerHandle() const { return DestructionTimerHandle; }

protected:
	void UnbindFromPawn();
	void ForgetPawn();

	TWeakObjectPtr<AAIController> Controller;
	TWeakObjectPtr<UHealthComponent> PawnHealthComponent;
	TWeakObjectPtr<UDestructibleBonesComponent> DestructibleBones;
	TWeakObjectPtr<UAIStatesComponent> AIStates;
	FTimerHandle DestructionTimerHandle;
	bool bCriticalStateReached = false;
};
