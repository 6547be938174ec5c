#pragma once

// IVentNotificationInterface: objects told when the player crawls past a vent cover. Of all the
// receivers only the one nearest the cover gets the vent; the others hear they were passed over.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "VentNotificationInterface.generated.h"

UINTERFACE(BlueprintType)
class UVentNotificationInterface : public UInterface
{
	GENERATED_BODY()
};

class IVentNotificationInterface
{
	GENERATED_BODY()

public:
	virtual void OnVentNotification(const FVector& /*Location*/, const FVector& /*Direction*/, float /*VentWaitTime*/) {}
	virtual void OnVentNotChosen() {}
};
