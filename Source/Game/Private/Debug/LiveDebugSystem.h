#pragma once

// ULiveDebugSystem: reports, every frame on screen, content errors that are easy to miss: a
// player capsule that is pitched or rolled, and positioned sounds playing without attenuation.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "LiveDebugSystem.generated.h"

class ACharacter;
class USoundClass;

UCLASS(ClassGroup = "Debug", meta = (BlueprintSpawnableComponent))
class ULiveDebugSystem : public UActorComponent
{
	GENERATED_BODY()

public:
	ULiveDebugSystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Debug")
	bool bShowSoundsWithNoAttenuation = true;

	// Sounds of these classes may play without attenuation.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Debug")
	TArray<TObjectPtr<USoundClass>> SoundClasssesWithNoAttenuationByDesign;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Debug")
	bool bShowPlayerCapsuleRotationWarning = true;

private:
	TWeakObjectPtr<ACharacter> PlayerCharacter;
};
