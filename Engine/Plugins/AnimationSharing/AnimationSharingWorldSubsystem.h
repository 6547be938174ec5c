#pragma once

// UAnimationSharingWorldSubsystem: holds its world's sharing manager, so it goes with the world.

#include "CoreTypes.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/ObjectMacros.h"

#include "AnimationSharingWorldSubsystem.generated.h"

class UAnimationSharingManager;

UCLASS()
class UAnimationSharingWorldSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	void Deinitialize() override;

	UPROPERTY()
	UAnimationSharingManager* Manager = nullptr;
};
