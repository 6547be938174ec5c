#pragma once

// UAISense_Touch: a touched actor's listener (the actor itself, or its controller) perceives
// what touched it. Events wait for the next perception tick; the sense sleeps between them.

#include "CoreMinimal.h"
#include "Perception/AISense.h"
#include "UObject/ObjectPtr.h"

#include "AISense_Touch.generated.h"

class AActor;

USTRUCT()
struct FAITouchEvent
{
	GENERATED_BODY()

	FAITouchEvent() = default;
	FAITouchEvent(AActor* InTouchReceiver, AActor* InOtherActor, const FVector& InLocation)
		: Location(InLocation), TouchReceiver(InTouchReceiver), OtherActor(InOtherActor)
	{
	}

	UPROPERTY()
	FVector Location = FVector::ZeroVector;
	UPROPERTY()
	TObjectPtr<AActor> TouchReceiver;
	UPROPERTY()
	TObjectPtr<AActor> OtherActor;
};

UCLASS(ClassGroup = AI, config = Game)
class UAISense_Touch : public UAISense
{
	GENERATED_BODY()

public:
	// Queues a touch (one without both actors is ignored) and asks for an update.
	void RegisterEvent(const FAITouchEvent& Event);

	UFUNCTION(BlueprintCallable, Category = "AI|Perception", meta = (WorldContext = "WorldContextObject"))
	static void ReportTouchEvent(UObject* WorldContextObject, AActor* TouchReceiver, AActor* OtherActor, FVector Location);

protected:
	float Update() override;

	UPROPERTY()
	TArray<FAITouchEvent> RegisteredEvents;
};
