#pragma once

// UAIThreatControlComponent: an AI controller's watch on the map's threats. It keeps the threats
// that may concern its pawn (dynamic ones, and static ones it stood in when they appeared), picks
// every frame the nearest one containing the pawn and reports it to the behaviour tree
// ("InThreatArea", "ThreatLocation"); entering one aborts a move that ends inside a threat and
// interrupts the pawn's interruptible actions.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIThreatControlComponent.generated.h"

class APawn;
class UAIThreatComponent;
class UAIThreatsManager;
class UBlackboardComponent;
class UPathFollowingComponent;

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIThreatControlComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIThreatControlComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;
	void UninitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION()
	void OnPossessed(APawn* OldPawn, APawn* NewPawn);

	UFUNCTION()
	void OnNewThreatAdded(UAIThreatComponent* Threat);

	UFUNCTION()
	void OnThreatRemoved(UAIThreatComponent* Threat);

	UAIThreatComponent* GetCurrentThreat() const { return CurrentThreat.Get(); }
	int32 GetNumKnownThreats() const { return KnownThreats.Num(); }

private:
	void SetCurrentThreat(UAIThreatComponent* Threat);
	void ListenToManager(bool bListen);

	TWeakObjectPtr<APawn> ControlledPawn;
	TWeakObjectPtr<UAIThreatsManager> ThreatsManager;
	TWeakObjectPtr<UAIThreatComponent> CurrentThreat;
	TWeakObjectPtr<UPathFollowingComponent> PathFollowing;
	TWeakObjectPtr<UBlackboardComponent> Blackboard;
	TArray<TWeakObjectPtr<UActorComponent>> CommonActionComponents;
	TArray<TWeakObjectPtr<UAIThreatComponent>> KnownThreats;
	FDelegateHandle AddedHandle;
	FDelegateHandle RemovedHandle;
};
