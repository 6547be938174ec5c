#pragma once

// ISneakKillInterface: characters that can be killed silently. The sneak-kill weapon tells them
// when the player comes near and goes, and asks whether a kill is possible now.

#include "CoreMinimal.h"
#include "UObject/Interface.h"

#include "SneakKillInterface.generated.h"

class UActorComponent;

UINTERFACE()
class USneakKillInterface : public UInterface
{
	GENERATED_BODY()
};

class ISneakKillInterface
{
	GENERATED_BODY()

public:
	virtual void OnSneakKillProximityBegin() {}
	virtual void OnSneakKillProximityEnd() {}

	// Whether the focused Component allows a sneak kill now.
	virtual bool CanBeSneakKilled(const UActorComponent* /*Component*/) const { return false; }
};
