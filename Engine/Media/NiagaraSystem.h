#pragma once

// A Niagara effect template.

#include "CoreMinimal.h"
#include "Particles/FXSystemAsset.h"

#include "NiagaraSystem.generated.h"

UCLASS()
class UNiagaraSystem : public UFXSystemAsset
{
	GENERATED_BODY()
};
