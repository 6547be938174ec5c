#pragma once

// UAISense_Damage: a damaged actor's listener (the actor itself, or its controller) perceives
// whoever did the damage. Events wait for the next perception tick; the sense sleeps between them.

#include "CoreMinimal.h"
#include "Perception/AISense.h"
#include "UObject/ObjectPtr.h"

#include "AISense_Damage.generated.h"

class AActor;

USTRUCT(BlueprintType)
struct FAIDamageEvent
{
	GENERATED_BODY()

	FAIDamageEvent() = default;
	FAIDamageEvent(AActor* InDamagedActor, AActor* InInstigator, float InAmount, const FVector& InLocation, const FVector& InHitLocation = FVector::ZeroVector, FName InTag = NAME_None);

	// A hit location that was not given is the damaged actor's.
	void Compile();
	bool IsValid() const { return DamagedActor != nullptr; }

	// Strength of the stimulus.
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	float Amount = 1.f;
	// Where the damage came from (the stimulus location).
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	FVector Location = FVector::ZeroVector;
	// Where it landed (the receiver location).
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	FVector HitLocation = FVector::ZeroVector;
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	TObjectPtr<AActor> DamagedActor;
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	TObjectPtr<AActor> Instigator;
	UPROPERTY(BlueprintReadWrite, EditAnywhere, Category = "Sense")
	FName Tag;
};

UCLASS(ClassGroup = AI, config = Game)
class UAISense_Damage : public UAISense
{
	GENERATED_BODY()

public:
	// Queues a damage event (one without a damaged actor is ignored) and asks for an update.
	virtual void RegisterEvent(const FAIDamageEvent& Event);

	UFUNCTION(BlueprintCallable, Category = "AI|Perception", meta = (WorldContext = "WorldContextObject"))
	static void ReportDamageEvent(UObject* WorldContextObject, AActor* DamagedActor, AActor* Instigator, float DamageAmount, FVector EventLocation, FVector HitLocation, FName Tag = NAME_None);

	const TArray<FAIDamageEvent>& GetRegisteredEvents() const { return RegisteredEvents; }

protected:
	float Update() override;

	UPROPERTY()
	TArray<FAIDamageEvent> RegisteredEvents;
};
