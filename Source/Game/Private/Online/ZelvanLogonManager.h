#pragma once

// UZelvanLogonManager: the publisher account manager, kept by the game instance so that a session
// survives map loads. Registration and log-in come with the publisher's account service.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "ZelvanLogonManager.generated.h"

UCLASS(BlueprintType)
class UZelvanLogonManager : public UObject
{
	GENERATED_BODY()
};
