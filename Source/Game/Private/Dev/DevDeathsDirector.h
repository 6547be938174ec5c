#pragma once

// ADevDeathsDirector: the executioner of the deaths development map. One after another, every
// Interval seconds from StartDelay on, it shoots the AI named by each entry of Kills with the hit
// that entry's death strategy answers to (a bone, a damage type, an amount), and logs the strategy
// the AI health chose and its finish. A frozen victim's statue is shot again ShatterDelay seconds
// after its freeze ends; the director logs the shatter, the health of everyone the blasts reach,
// the joints an explosion tore, how far a dying victim moved and whom a falling one crushed, a
// victim's critical state and its destruction, and a booster's allies and icons before and after
// its death. It holds in memory the assets the strategies only use when loaded.

#include "Characters/Components/AI/AIEnums.h"
#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevDeathsDirector.generated.h"

class AFrozenActor;
class APawn;
class UAIDeathStrategy;
class UDamageType;
class UDevDeathsWatch;

USTRUCT(BlueprintType)
struct FDevDeathsKill
{
	GENERATED_BODY()

	// The victim's actor name on the map.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FName Victim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FName Bone = FName(TEXT("spine"));

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	TSubclassOf<UDamageType> DamageType;

	// The frozen body is shot again once it stands still.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	bool bShatterAfterFreeze = false;

	// Less than the victim's health only wounds it (a bone shot off, a critical state).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float Damage = 100000.f;
};

UCLASS()
class ADevDeathsDirector : public AActor
{
	GENERATED_BODY()

public:
	ADevDeathsDirector(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	TArray<FDevDeathsKill> Kills;

	// Assets the strategies reach only if they are in memory (statue classes, effects, montages):
	// the map keeps them loaded.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	TArray<TObjectPtr<UObject>> KeepLoaded;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float StartDelay = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float Interval = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float ShatterDelay = 0.5f;

	void ReportBegin(UDevDeathsWatch& Watch);
	void ReportFinish(UDevDeathsWatch& Watch);
	void ReportCriticalState(UDevDeathsWatch& Watch, EAICriticallyDamaged CriticallyDamaged);
	void ReportDeath(UDevDeathsWatch& Watch);

private:
	APawn* FindVictim(FName Name) const;
	void Kill(int32 Index);
	void ShatterStatue(int32 Index);
	void ReportBlast(const APawn& Exploded) const;
	static void ReportBoost(const APawn& Booster);
	static FString StrategyName(const UAIDeathStrategy* Strategy);

	UPROPERTY()
	TArray<TObjectPtr<UDevDeathsWatch>> Watches;

	float Elapsed = 0.f;
	int32 NextKill = 0;
	// Victims whose frozen statue is shot at the time kept beside it.
	TArray<TPair<int32, float>> PendingShatters;
	TArray<TWeakObjectPtr<AFrozenActor>> ReportedStatues;
};
