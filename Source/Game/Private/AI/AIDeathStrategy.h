#pragma once

// UAIDeathStrategy: how an AI dies on screen once its health has run out. The AI health component
// asks a class's default object whether it applies, makes one instance per death, starts it,
// ticks it when it wants ticks and waits for its finished notification.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "UObject/Object.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPtr.h"
#include "Containers/Map.h"
#include "GameFramework/Pawn.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector2D.h"

#include "AIDeathStrategy.generated.h"

class APawn;
class UHealthComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnDeathStrategyFinished);

UCLASS(Blueprintable)
class UAIDeathStrategy : public UObject
{
	GENERATED_BODY()

public:
	UAIDeathStrategy(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Asked on the class default object, so it must not rely on instance state. The base rolls
	// the execution chance.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Death")
	bool CheckIfCanExecuteDeathStrategy(APawn* Pawn, const FDamageInfo& DamageInfo);

	// Marks the strategy running and starts its procedure.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Death")
	void OnStartDeathProcedure(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo);

	// The procedure of a concrete strategy; the base does nothing.
	UFUNCTION(BlueprintCallable, Category = "Death")
	virtual void StartDeathProcedure(APawn* Pawn, UHealthComponent* HealthComponent, const FDamageInfo& DamageInfo);

	// The per-frame event of a blueprint strategy.
	UFUNCTION(BlueprintNativeEvent, Category = "Death")
	void Tick(float DeltaTime);

	// Called by the health component every frame while the strategy wants ticks.
	virtual void TickStrategy(float DeltaTime);

	// Ends the procedure: the strategy stops running and tells its health component.
	UFUNCTION(BlueprintCallable, Category = "Death")
	virtual void Finalize();

	bool IsRunning() const { return bIsRunning; }

	// The health component ticks a running instance every frame.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	bool bIsTickable = false;

	// The after-dead actions of the body may run as soon as the strategy starts.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	bool bRunAfterDeadActions = false;

	// Chance (0 to 1) that the base check lets the strategy run.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death", meta = (ClampMin = "0", ClampMax = "1"))
	float DeathStrategyExecutionProbability = 1.f;

	// Concrete strategies push the body with ApplyDeathImpulse at the end of their procedure.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	bool bApplyImpulseAfterStrategy = false;

	// Random impulse magnitude between X and Y.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	FVector2D ImpulseMagnitudeRange = FVector2D(4000.0, 15000.0);

	// Where the impulse goes when the killing hit names no bone.
	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Death")
	FName DefaultBoneToApplyImpulseTo = FName(TEXT("pelvis"));

	UPROPERTY(BlueprintAssignable, Category = "Death")
	FOnDeathStrategyFinished OnDeathStrategyFinished;

	// Settings keyed by pawn class use the pawn's exact class: an entry for a parent class does
	// not apply to its children.
	template<typename ValueType>
	static const ValueType* FindForPawnClass(const TMap<TSoftClassPtr<APawn>, ValueType>& Map, const APawn* Pawn)
	{
		if (Pawn == nullptr)
		{
			return nullptr;
		}
		return Map.Find(TSoftClassPtr<APawn>(Pawn->GetClass()));
	}

	// Strategies never start a load: an asset not in memory counts as unset.
	template<typename T>
	static T* GetIfLoaded(const TSoftObjectPtr<T>& Reference)
	{
		return Reference.Get();
	}

	// A random entry of a list; nothing from an empty one.
	template<typename ElementType>
	static const ElementType* PickRandom(const TArray<ElementType>& List)
	{
		if (List.Num() == 0)
		{
			return nullptr;
		}
		const int32 Index = FMath::Min(static_cast<int32>(FMath::FRand() * List.Num()), List.Num() - 1);
		return &List[FMath::Max(Index, 0)];
	}

protected:
	// Pushes the pawn's main mesh away from the shot (or from the causer) with a random magnitude.
	void ApplyDeathImpulse(APawn* Pawn, const FDamageInfo& DamageInfo) const;

	bool bIsRunning = false;
};
