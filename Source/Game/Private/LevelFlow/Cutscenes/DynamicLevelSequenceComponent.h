#pragma once

// UDynamicLevelSequenceComponent: a level sequence of a cutscene place played with actors bound
// at run time. Its trigger volume tells who stands in the place: the pawns other than the player
// inside it, and the player's thrower while the player is inside.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Components/ActorComponent.h"
#include "LevelFlow/Cutscenes/DynamicSequenceConfig.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DynamicLevelSequenceComponent.generated.h"

class AActor;
class APawn;
class UFPPThrowerComponent;
class UPrimitiveComponent;
class UShapeComponent;

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UDynamicLevelSequenceComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDynamicLevelSequenceComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Follows the trigger's overlaps from here on; a trigger set later is bound by SetTriggerComponent.
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// The place's trigger volume (a shape of the owner).
	UFUNCTION(BlueprintCallable, Category = "Sequence")
	void SetTriggerComponent(UShapeComponent* InTriggerComponent);
	UShapeComponent* GetTriggerComponent() const { return TriggerComponent; }

	// The pawns inside the trigger other than the player, in the trigger's order.
	TArray<APawn*> GetPawnsInsideTrigger() const;

	// The player's thrower while the player is inside the trigger.
	UFPPThrowerComponent* GetPlayerThrowerComponent() const { return PlayerThrowerComponent.Get(); }

	// Plays the sequence with these bindings.
	UFUNCTION(BlueprintCallable, Category = "Sequence")
	void PlayDynamicLevelSequence(const FDynamicSequenceConfig& Config);

	UFUNCTION(BlueprintPure, Category = "Sequence")
	bool IsPlaying() const { return bIsPlaying; }
	const FDynamicSequenceConfig& GetPlayedConfig() const { return PlayedConfig; }

	// The actor bound to the tag in the playing sequence: a run-time binding first, else one of the
	// sequence's own; none when nothing plays or nothing is bound to it.
	AActor* GetBoundActor(FName BindingTag) const;

	// The actors the sequence itself brings, by binding tag (the player's stand-in, props).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sequence")
	TMap<FName, TObjectPtr<AActor>> SequenceBindings;

	UFUNCTION()
	void OnTriggerBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp,
		int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);
	UFUNCTION()
	void OnTriggerEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

private:
	void BindTrigger(bool bBind);
	static bool IsPlayerPawn(const AActor* Actor);

	UPROPERTY(EditAnywhere, Category = "Sequence")
	TObjectPtr<UShapeComponent> TriggerComponent;

	TWeakObjectPtr<UFPPThrowerComponent> PlayerThrowerComponent;

	UPROPERTY(Transient)
	FDynamicSequenceConfig PlayedConfig;

	bool bIsPlaying = false;
	bool bTriggerBound = false;
};
