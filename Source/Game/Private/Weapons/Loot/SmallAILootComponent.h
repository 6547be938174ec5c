#pragma once

// USmallAILootComponent: a small creature leaves one loot pickup where it died and is removed a
// moment after the pickup is taken.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "Templates/SubclassOf.h"

#include "SmallAILootComponent.generated.h"

class ALootItem;
class ALootItemActor;
class UMeshComponent;
class UPrimitiveComponent;

UCLASS(Blueprintable, ClassGroup = "Loot", meta = (BlueprintSpawnableComponent))
class USmallAILootComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USmallAILootComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TSubclassOf<ALootItem> LootItemClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	TSubclassOf<ALootItemActor> LootItemActorClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	FVector LootScale = FVector(1.f, 1.f, 1.f);

	// World offset added to the spawn location.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	FVector LootTranslation = FVector(0.f, 0.f, 0.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	float LootDesiredMaxDrawDistance = 1500.f;

	// Seconds between the pickup being taken and the creature's removal.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Loot")
	float CleanUpTime = 1.f;

	// The creature died: it hides and leaves its pickup. With bUseTransform the pickup is moved by
	// the transform's translation and turned by its yaw (the creature passes its mesh's relative
	// transform).
	UFUNCTION(BlueprintCallable, Category = "Loot")
	void GenerateLoot(const FTransform& Transform, UPrimitiveComponent* Mesh, bool bUseTransform);

	UFUNCTION()
	void OnLootItemTaken(ALootItemActor* Item);

	UFUNCTION()
	void DestroyOwner();

	const FTimerHandle& GetCleanUpTimerHandle() const { return CleanUpTimerHandle; }

protected:
	FTimerHandle CleanUpTimerHandle;
};
