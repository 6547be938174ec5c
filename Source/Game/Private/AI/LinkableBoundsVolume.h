#pragma once

// ALinkableBoundsVolume: a volume that groups reference points or fight areas and brings the
// volumes linked to it along wherever it applies.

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
	UClass* CachedClass = nullptr;
};
