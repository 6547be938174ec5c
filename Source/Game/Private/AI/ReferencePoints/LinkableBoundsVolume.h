#pragma once

// ALinkableBoundsVolume: a bounds volume that names other volumes of its kind to be used along
// with it.

#include "CoreMinimal.h"
#include "GameFramework/Volume.h"

#include "LinkableBoundsVolume.generated.h"

UCLASS(Blueprintable)
class ALinkableBoundsVolume : public AVolume
{
	GENERATED_BODY()

public:
	ALinkableBoundsVolume();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bounds")
	TArray<TObjectPtr<ALinkableBoundsVolume>> LinkedVolumes;

protected:
	// The volume's own class, taken at construction.
	UClass* VolumeClass = nullptr;
};
