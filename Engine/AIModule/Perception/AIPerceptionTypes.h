#pragma once

// Small types the perception system, its senses and its listeners share: sense ids, the
// affiliation filter, the stimulus an actor leaves on a listener, and the system's record of a
// listener.

#include "CoreMinimal.h"
#include "GenericTeamAgentInterface.h"
#include "Math/NumericLimits.h"
#include "UObject/ObjectMacros.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AIPerceptionTypes.generated.h"

class AActor;
class UAIPerceptionComponent;
class UAISense;
class UClass;

DECLARE_LOG_CATEGORY_EXTERN(LogAIPerception, Log, All);

// One number per sense class, handed out in the order the classes are first asked about.
struct FAISenseID
{
	using FIndex = uint8;
	static constexpr FIndex InvalidIndex = TNumericLimits<FIndex>::Max();
	// The sense filter of a listener is a bit per sense.
	static constexpr int32 MaxSenses = 32;

	FAISenseID() = default;
	explicit FAISenseID(FIndex InIndex) : Index(InIndex) {}

	bool IsValid() const { return Index != InvalidIndex; }
	operator FIndex() const { return Index; }
	bool operator==(const FAISenseID& Other) const { return Index == Other.Index; }
	bool operator!=(const FAISenseID& Other) const { return Index != Other.Index; }

	// The id of a sense class (a new one the first time it is asked about); invalid for null or
	// once MaxSenses classes have ids.
	static FAISenseID FromSenseClass(const UClass* SenseClass);
	// The class that owns an id (null for an invalid one).
	static const UClass* GetSenseClass(FAISenseID Id);
	static FAISenseID InvalidID() { return FAISenseID(); }

	FIndex Index = InvalidIndex;
};

// A listener's number in its world's perception system.
struct FPerceptionListenerID
{
	static constexpr int32 InvalidIndex = -1;

	FPerceptionListenerID() = default;
	explicit FPerceptionListenerID(int32 InIndex) : Index(InIndex) {}

	bool IsValid() const { return Index != InvalidIndex; }
	operator int32() const { return Index; }
	bool operator==(const FPerceptionListenerID& Other) const { return Index == Other.Index; }
	static FPerceptionListenerID InvalidID() { return FPerceptionListenerID(); }

	int32 Index = InvalidIndex;
};

inline uint32 GetTypeHash(const FPerceptionListenerID& Id)
{
	return uint32(Id.Index);
}

// Which attitudes (of the listener towards the source) a sense takes notice of.
USTRUCT(BlueprintType)
struct FAISenseAffiliationFilter
{
	GENERATED_BODY()

	FAISenseAffiliationFilter() : bDetectEnemies(false), bDetectNeutrals(false), bDetectFriendlies(false) {}

	// Bit per ETeamAttitude value.
	static uint8 DetectAllFlags() { return 0b111; }

	uint8 GetAsFlags() const { return uint8((bDetectFriendlies ? 1 << ETeamAttitude::Friendly : 0) | (bDetectNeutrals ? 1 << ETeamAttitude::Neutral : 0) | (bDetectEnemies ? 1 << ETeamAttitude::Hostile : 0)); }
	// Flags takes notice of the attitude of ListenerTeam towards SourceTeam.
	static bool ShouldSenseTeam(FGenericTeamId ListenerTeam, FGenericTeamId SourceTeam, uint8 Flags)
	{
		return Flags == DetectAllFlags() || (Flags & (1 << FGenericTeamId::GetAttitude(ListenerTeam, SourceTeam))) != 0;
	}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense")
	uint8 bDetectEnemies : 1;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense")
	uint8 bDetectNeutrals : 1;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sense")
	uint8 bDetectFriendlies : 1;
};

// Whether a listener hears of every stimulus of a sense or only of changes in what it senses.
UENUM()
enum class EAISenseNotifyType : uint8
{
	OnEveryPerception,
	OnPerceptionChange,
};

// What one sense told one listener about one actor, and how old that news is.
USTRUCT(BlueprintType)
struct FAIStimulus
{
	GENERATED_BODY()

	enum FResult
	{
		SensingSucceeded,
		SensingFailed,
	};

	// The age of a stimulus that never happened.
	static constexpr float NeverHappenedAge = TNumericLimits<float>::Max();

	FAIStimulus();
	FAIStimulus(const UAISense& Sense, float StimulusStrength, const FVector& InStimulusLocation, const FVector& InReceiverLocation, FResult Result = SensingSucceeded, FName InStimulusTag = NAME_None);

	// Adds ConstPerceptionAgingRate to the age; false once it has reached the expiration age.
	bool AgeStimulus(float ConstPerceptionAgingRate);
	float GetAge() const { return IsValid() ? Age : NeverHappenedAge; }
	void SetStimulusAge(float StimulusAge) { Age = StimulusAge; }
	// MaxAge of the sense config; 0 or less never expires.
	void SetExpirationAge(float MaxAge) { ExpirationAge = MaxAge > 0.f ? MaxAge : NeverHappenedAge; }
	float GetExpirationAge() const { return ExpirationAge; }

	bool WasSuccessfullySensed() const { return bSuccessfullySensed; }
	bool IsExpired() const { return bExpired; }
	void MarkExpired() { bExpired = true; }
	void MarkNoLongerSensed() { bSuccessfullySensed = false; }
	// Sensed and not expired.
	bool IsActive() const { return bSuccessfullySensed && !bExpired; }
	bool IsValid() const { return Type.IsValid(); }

	UPROPERTY(BlueprintReadWrite, Category = "AI|Perception")
	float Age = 0.f;
	UPROPERTY(BlueprintReadWrite, Category = "AI|Perception")
	float ExpirationAge = NeverHappenedAge;
	UPROPERTY(BlueprintReadWrite, Category = "AI|Perception")
	float Strength = -1.f;
	UPROPERTY(BlueprintReadWrite, Category = "AI|Perception")
	FVector StimulusLocation = FVector::ZeroVector;
	UPROPERTY(BlueprintReadWrite, Category = "AI|Perception")
	FVector ReceiverLocation = FVector::ZeroVector;
	UPROPERTY(BlueprintReadWrite, Category = "AI|Perception")
	FName Tag;

	// The sense that made it.
	FAISenseID Type;

protected:
	UPROPERTY(BlueprintReadWrite, Category = "AI|Perception")
	uint8 bSuccessfullySensed : 1;

	uint8 bExpired : 1;
};

// The perception system's record of one listener: where it is, which way it looks, its team and
// which senses it has. Senses read these; only the system writes them.
struct FPerceptionListener
{
	FPerceptionListener() = default;
	explicit FPerceptionListener(UAIPerceptionComponent& InListener);

	// Takes the component's current place, direction, team and senses.
	void UpdateListenerProperties(UAIPerceptionComponent& InListener);
	// Place and direction only (the system does this every frame).
	void CacheLocation();

	bool HasSense(FAISenseID SenseID) const { return SenseID.IsValid() && (SenseMask & (1u << SenseID.Index)) != 0; }
	bool HasAnySenses() const { return SenseMask != 0; }
	// Queues a stimulus on the component for its next processing.
	void RegisterStimulus(AActor* Source, const FAIStimulus& Stimulus);
	// The actor that does the sensing: the controller's pawn, or the owner.
	const AActor* GetBodyActor() const;
	FGenericTeamId GetTeamIdentifier() const { return TeamIdentifier; }
	FPerceptionListenerID GetListenerID() const { return ListenerID; }

	TWeakObjectPtr<UAIPerceptionComponent> Listener;
	FVector CachedLocation = FVector::ZeroVector;
	FVector CachedDirection = FVector::ForwardVector;
	FGenericTeamId TeamIdentifier = FGenericTeamId::NoTeam;
	FPerceptionListenerID ListenerID;
	// Bit per FAISenseID.
	uint32 SenseMask = 0;
	bool bHasStimulusToProcess = false;
};
