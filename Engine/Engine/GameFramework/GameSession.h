#pragma once

// AGameSession: the online session a game mode runs in. There is no online service here: the
// session keeps its limits and records the match start and end it is told about.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"

#include "GameSession.generated.h"

class APlayerController;

UCLASS(Config = Game, NotPlaceable)
class AGameSession : public AInfo
{
	GENERATED_BODY()

public:
	AGameSession(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Reads "MaxPlayers" and "MaxSpectators" from the map URL options.
	virtual void InitOptions(const FString& Options);

	virtual void HandleMatchIsWaitingToStart();
	virtual void HandleMatchHasStarted();
	virtual void HandleMatchHasEnded();

	// A local player logs in on its own; false means the session logged it in.
	virtual bool ProcessAutoLogin() { return false; }
	// Refuses a login beyond MaxPlayers (the error text; empty accepts).
	virtual FString ApproveLogin(const FString& Options);
	virtual void PostLogin(APlayerController* /*NewPlayer*/) {}
	virtual void NotifyLogout(const APlayerController* /*PC*/) {}

	UPROPERTY(GlobalConfig)
	int32 MaxPlayers = 16;

	UPROPERTY(GlobalConfig)
	int32 MaxSpectators = 2;

	UPROPERTY(Transient)
	FName SessionName;

	// How often each notification arrived, and the last one (the session's whole record).
	int32 NumMatchWaitingNotifications = 0;
	int32 NumMatchStartedNotifications = 0;
	int32 NumMatchEndedNotifications = 0;
	bool bMatchInProgress = false;
};
