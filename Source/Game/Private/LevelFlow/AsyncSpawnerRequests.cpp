// The spawner requests' factories and actions.

#include "AI/BaseAIController.h"
#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GameplayScriptingFunctionLibrary.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/AsyncRequestDespawn.h"
#include "LevelFlow/AsyncRequestSpawn.h"
#include "LevelFlow/AsyncRequestTeleport.h"
#include "LevelFlow/AsyncRequestWaypoint.h"
#include "LevelFlow/AsyncRequestWeaponSwitch.h"
#include "LevelFlow/SpawnPointComponent.h"
#include "UObject/Package.h"

// Like the other factories here, only creates and fills the request; nothing reaches the spawner
// until Activate runs.
UAsyncRequestSpawn* UAsyncRequestSpawn::RequestSpawn(UObject* WorldContextObject, AActor* Spawner)
{
	UAsyncRequestSpawn* Request = NewObject<UAsyncRequestSpawn>(GetTransientPackage());
	Request->InitRequest(WorldContextObject, Spawner);
	return Request;
}

// Replaces the base Activate without calling it, because this request has to start the spawn
// itself rather than wait for one.
void UAsyncRequestSpawn::Activate()
{
	RegisterWithGameInstance(WorldContextObject.Get());
	// Without a spawn point the request can never fire: it lets itself go rather than stay
	// registered with the game instance for good.
	if (!SpawnPointComponent)
	{
		ReleaseSilently();
		return;
	}
	// A destroyed spawn point or one that already holds its pawn has nothing left to spawn, so
	// both fall through to EndRequest and the pin fires at once.
	if (!SpawnPointComponent->IsDestroyed() && !SpawnPointComponent->HasSpawnedActor())
	{
		// Bound before SpawnRequest, so a spawn that completes inside that call is still heard.
		// The check keeps a second activation from binding the same handler twice.
		if (!SpawnPointComponent->OnSpawnCompleted.IsAlreadyBound(this, &UAsyncRequestSpawn::SpawnCompleted))
		{
			SpawnPointComponent->OnSpawnCompleted.AddDynamic(this, &UAsyncRequestSpawn::SpawnCompleted);
		}
		SpawnPointComponent->SpawnRequest();
		return;
	}
	EndRequest();
}

void UAsyncRequestSpawn::SpawnCompleted(USpawnPointComponent* InSpawnPointComponent)
{
	if (InSpawnPointComponent)
	{
		// Unbound before ending, so a later spawn from the same spawner cannot complete this
		// request again.
		InSpawnPointComponent->OnSpawnCompleted.RemoveDynamic(this, &UAsyncRequestSpawn::SpawnCompleted);
	}
	EndRequest();
}

UAsyncRequestDespawn* UAsyncRequestDespawn::RequestDespawn(UObject* WorldContextObject, AActor* Spawner)
{
	UAsyncRequestDespawn* Request = NewObject<UAsyncRequestDespawn>(GetTransientPackage());
	Request->InitRequest(WorldContextObject, Spawner);
	return Request;
}

void UAsyncRequestDespawn::Activate()
{
	RegisterWithGameInstance(WorldContextObject.Get());
	if (!SpawnPointComponent)
	{
		ReleaseSilently();
		return;
	}
	// With no pawn to remove the goal is already met, and waiting for OnDespawnCompleted could
	// last forever.
	if (!SpawnPointComponent->HasSpawnedActor())
	{
		EndRequest();
		return;
	}
	// As with spawning, the listener goes in before the request so that an immediate despawn is
	// not missed.
	if (!SpawnPointComponent->OnDespawnCompleted.IsAlreadyBound(this, &UAsyncRequestDespawn::DespawnCompleted))
	{
		SpawnPointComponent->OnDespawnCompleted.AddDynamic(this, &UAsyncRequestDespawn::DespawnCompleted);
	}
	SpawnPointComponent->DespawnRequest();
}

void UAsyncRequestDespawn::DespawnCompleted(USpawnPointComponent* InSpawnPointComponent)
{
	if (InSpawnPointComponent)
	{
		InSpawnPointComponent->OnDespawnCompleted.RemoveDynamic(this, &UAsyncRequestDespawn::DespawnCompleted);
	}
	EndRequest();
}

UAsyncRequestTeleport* UAsyncRequestTeleport::RequestTeleport(UObject* WorldContextObject, AActor* Spawner, AActor* TeleportTarget, bool bCancelWaypoint)
{
	UAsyncRequestTeleport* Request = NewObject<UAsyncRequestTeleport>(GetTransientPackage());
	Request->InitRequest(WorldContextObject, Spawner);
	Request->TeleportTarget = TeleportTarget;
	Request->bCancelWaypoint = bCancelWaypoint;
	return Request;
}

// The pawn is moved before the base call, since that fires the pin and marks the request as
// garbage; listeners find the pawn already handled. Without a target only the pin fires.
void UAsyncRequestTeleport::EndRequest()
{
	if (TeleportTarget)
	{
		UGameplayScriptingFunctionLibrary::TeleportNPC(Cast<APawn>(GetSpawnedActor()), TeleportTarget, bCancelWaypoint);
	}
	Super::EndRequest();
}

UAsyncRequestWaypoint* UAsyncRequestWaypoint::RequestWaypoint(UObject* WorldContextObject, AActor* Spawner, AAIWaypoint* Waypoint, bool bBackgroundWaypoint,
	bool bForceChange, EStance Stance, EAIAttitude AIAttitude)
{
	UAsyncRequestWaypoint* Request = NewObject<UAsyncRequestWaypoint>(GetTransientPackage());
	Request->InitRequest(WorldContextObject, Spawner);
	Request->Waypoint = Waypoint;
	Request->bBackgroundWaypoint = bBackgroundWaypoint;
	Request->bForceChange = bForceChange;
	Request->Stance = Stance;
	Request->AIAttitude = AIAttitude;
	return Request;
}

// The waypoint goes to the pawn's AI controller. A missing pawn or a controller of another class
// skips the order, yet the request still completes through the base.
void UAsyncRequestWaypoint::EndRequest()
{
	const APawn* Pawn = Cast<APawn>(GetSpawnedActor());
	if (ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr)
	{
		if (bBackgroundWaypoint)
		{
			// The background route takes none of the caller's bForceChange, Stance or AIAttitude.
			Controller->RequestNewBackgroundWaypoint(Waypoint, true, EStance::DEFAULT, EAIAttitude::DEFAULT, false);
		}
		else
		{
			Controller->RequestNewWaypoint(Waypoint, bForceChange, Stance, AIAttitude);
		}
	}
	Super::EndRequest();
}

UAsyncRequestWeaponSwitch* UAsyncRequestWeaponSwitch::RequestWeaponSwitch(UObject* WorldContextObject, AActor* Spawner, AWeapon* WeaponToSwitchTo)
{
	UAsyncRequestWeaponSwitch* Request = NewObject<UAsyncRequestWeaponSwitch>(GetTransientPackage());
	Request->InitRequest(WorldContextObject, Spawner);
	Request->WeaponToSwitchTo = WeaponToSwitchTo;
	return Request;
}

// Works on any actor with a weapon component, not just a pawn. Without one the switch is skipped
// and the pin still fires.
void UAsyncRequestWeaponSwitch::EndRequest()
{
	AActor* Pawn = GetSpawnedActor();
	if (UWeaponComponent* Weapons = Pawn ? Pawn->FindComponentByClass<UWeaponComponent>() : nullptr)
	{
		Weapons->SwitchWeaponTo(WeaponToSwitchTo);
	}
	Super::EndRequest();
}
