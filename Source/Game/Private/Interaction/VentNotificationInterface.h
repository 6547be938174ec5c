#pragma once

// IVentNotificationInterface: objects told when the player crawls past a vent cover. Of all the
// receivers only the one nearest the cover gets the vent; the others hear they were passed over.
// Pawns that use vent covers are also told when their tree's vent behaviour starts and stops.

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
	// The vent behaviour begins: the pawn's vent cover follows its target dropping out of sight.
	virtual void StartVentNotifications() {}
	// It ends: that following stops and the forget timer runs on with what is left of it.
	virtual void StopVentNotifications() {}
};
