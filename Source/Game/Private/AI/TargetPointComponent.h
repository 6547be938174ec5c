#pragma once

// UTargetPointComponent: the sockets of its owner's main mesh that attackers aim at, by kind of
// attacker. Each attacker that asks is given one socket and keeps it until it dies, so several
// attackers spread their aim over the points instead of all aiming at one spot.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "TargetPointComponent.generated.h"

class AActor;
class APawn;
class USkeletalMeshComponent;

USTRUCT(BlueprintType)
struct FTargetPointsElement
{
	GENERATED_BODY()

	// The kind of attacker served; Default is the fall-back.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TargetPoints")
	EAIType AIType = EAIType::Default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TargetPoints")
	TArray<FName> TargetPointSocketNames;

	// A random socket of the list instead of the first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TargetPoints")
	bool bRandomPriority = false;
};

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UTargetPointComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UTargetPointComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void InitializeComponent() override;

	// The attacker's socket, given to it now when it has none yet; false when no element serves it.
	bool GetTargetPointForActor(AActor* Attacker, EAIType AttackerType, FVector& OutLocation);
	// The same search without giving anything; random only when both the element and bAllowRandom say so.
	bool PeekTargetPointForActor(const AActor* Attacker, EAIType AttackerType, bool bAllowRandom, FVector& OutLocation) const;

	// Forgets the socket of Actor.
	UFUNCTION(BlueprintCallable, Category = "TargetPoints")
	void ClearFromMap(AActor* Actor);

	// No element for the attacker's kind: use the first Default one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TargetPoints")
	bool bProvideDefaultIfNotFound = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TargetPoints")
	TArray<FTargetPointsElement> TargetPointsList;

private:
	const FTargetPointsElement* FindElement(EAIType AttackerType) const;

	UFUNCTION()
	void OnAttackerDeath(APawn* Attacker);

	TWeakObjectPtr<USkeletalMeshComponent> OwnerMesh;
	TMap<TWeakObjectPtr<AActor>, FName> AssignedSockets;
};
