#pragma once

// UAnimationSharingStateProcessor: asked once per frame for each registered actor which state it
// is in. The base reports nothing (bShouldProcess false), so actors keep their state.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/SoftObjectPtr.h"

#include "AnimationSharingStateProcessor.generated.h"

class AActor;
class UEnum;

UCLASS(Blueprintable)
class UAnimationSharingStateProcessor : public UObject
{
	GENERATED_BODY()

public:
	// OutState comes in as CurrentState; OnDemandState is the one-shot state playing (or 255).
	UFUNCTION(BlueprintNativeEvent, Category = "AnimationSharing")
	void ProcessActorState(int32& OutState, AActor* InActor, uint8 CurrentState, uint8 OnDemandState, bool& bShouldProcess);

	// The enumeration whose values name the states; the base loads AnimationStateEnum.
	UFUNCTION(BlueprintNativeEvent, Category = "AnimationSharing")
	UEnum* GetAnimationStateEnum();

	UPROPERTY(EditAnywhere, Category = "AnimationSharing")
	TSoftObjectPtr<UEnum> AnimationStateEnum;
};
