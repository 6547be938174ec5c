#pragma once

// UBaseAnimSharingComponent: puts its owner into the world's animation sharing from begin play
// to end play, creating the world's sharing manager from its setup when there is none yet. The
// owner's scripts tell the state processor which shared state the owner is in.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"

#include "BaseAnimSharingComponent.generated.h"

class UAnimInstance;
class UAnimationSharingManager;
class UAnimationSharingSetup;

UCLASS(Blueprintable, ClassGroup = "Animation", meta = (BlueprintSpawnableComponent))
class UBaseAnimSharingComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBaseAnimSharingComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The owner's current sharing state, answered by scripts.
	UFUNCTION(BlueprintImplementableEvent, Category = "Animation")
	uint8 GetAnimationState();

	// Makes the world's manager when it has none yet; without it nothing is registered.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	UAnimationSharingSetup* AnimSharingSetup = nullptr;

	// Given to the owner's main mesh at begin play.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TSubclassOf<UAnimInstance> AnimSharingBlueprint;

	UAnimationSharingManager* GetAnimSharingManager() const { return AnimSharingManager; }

protected:
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

private:
	UPROPERTY(Transient)
	UAnimationSharingManager* AnimSharingManager = nullptr;
};
