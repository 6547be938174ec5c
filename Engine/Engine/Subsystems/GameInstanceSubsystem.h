#pragma once

// UGameInstanceSubsystem: one per game instance, made when it initialises and ended at shutdown.

#include "CoreTypes.h"
#include "Subsystems/Subsystem.h"
#include "UObject/ObjectMacros.h"

#include "GameInstanceSubsystem.generated.h"

class UGameInstance;

UCLASS(Abstract)
class UGameInstanceSubsystem : public USubsystem
{
	GENERATED_BODY()

public:
	UGameInstance* GetGameInstance() const;
};
