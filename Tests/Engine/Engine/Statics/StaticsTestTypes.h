#pragma once

// Actors and a game mode for the gameplay statics and cheat suites.

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/GameModeBase.h"

#include "StaticsTestTypes.generated.h"

// Keeps what the last TakeDamage received and passes it on to the engine's handling.
UCLASS()
class AStaticsDamageTarget : public AActor
{
	GENERATED_BODY()

public:
	AStaticsDamageTarget();

	float TakeDamage(float DamageAmount, const FDamageEvent& DamageEvent, AController* EventInstigator, AActor* DamageCauser) override;

	int32 TakeDamageCalls = 0;
	float LastDamage = 0.0f;
	int32 LastEventTypeId = INDEX_NONE;
	UClass* LastDamageTypeClass = nullptr;
	AController* LastInstigator = nullptr;
	AActor* LastCauser = nullptr;
	FVector LastShotDirection = FVector::ZeroVector;
	FVector LastImpactPoint = FVector::ZeroVector;
};

UCLASS()
class UStaticsTestDamageType : public UDamageType
{
	GENERATED_BODY()
};

// Players get a character, so the character getters have one to find.
UCLASS()
class AStaticsCharacterGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AStaticsCharacterGameMode();
};
