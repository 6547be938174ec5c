#pragma once

// UBlackboardComponent: the values of one AI's blackboard, laid out in one block by the keys of
// its asset, read and written by key name or key id. Observers of a key hear of every real
// change or clear, in the order they registered.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/BehaviorTreeTypes.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "Components/ActorComponent.h"
#include "Delegates/Delegate.h"
#include "Templates/SharedPointer.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BlackboardComponent.generated.h"

class UBlackboardData;
class UBrainComponent;
class UBlackboardKeyType_Bool;
class UBlackboardKeyType_Class;
class UBlackboardKeyType_Enum;
class UBlackboardKeyType_Float;
class UBlackboardKeyType_Int;
class UBlackboardKeyType_Name;
class UBlackboardKeyType_Object;
class UBlackboardKeyType_Rotator;
class UBlackboardKeyType_String;
class UBlackboardKeyType_Vector;

DECLARE_DELEGATE_RetVal_TwoParams(EBlackboardNotificationResult, FOnBlackboardChangeNotification, const UBlackboardComponent& /*Blackboard*/, FBlackboard::FKey /*ChangedKeyID*/);

UCLASS(ClassGroup = AI, meta = (BlueprintSpawnableComponent))
class UBlackboardComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBlackboardComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UBlackboardComponent() override;

	void InitializeComponent() override;
	void BeginDestroy() override;

	// Lays out the values of NewAsset's keys (all clear); false without keys to hold or with
	// more keys than ids.
	bool InitializeBlackboard(UBlackboardData& NewAsset);
	// The asset is TestAsset or a child of it.
	bool IsCompatibleWith(const UBlackboardData* TestAsset) const;
	UBlackboardData* GetBlackboardAsset() const { return BlackboardAsset; }

	UBrainComponent* GetBrainComponent() const { return BrainComp; }
	void CacheBrainComponent(UBrainComponent& BrainComponent);

	// ---- Keys ----

	FBlackboard::FKey GetKeyID(const FName& KeyName) const;
	FName GetKeyName(FBlackboard::FKey KeyID) const;
	TSubclassOf<UBlackboardKeyType> GetKeyType(FBlackboard::FKey KeyID) const;
	int32 GetNumKeys() const { return Slots.Num(); }
	bool IsValidKey(FBlackboard::FKey KeyID) const { return KeyID < Slots.Num(); }

	// The value bytes of a key (null for a missing key).
	uint8* GetKeyRawData(FBlackboard::FKey KeyID) { return IsValidKey(KeyID) ? ValueMemory + Slots.GetData()[KeyID].Offset : nullptr; }
	const uint8* GetKeyRawData(FBlackboard::FKey KeyID) const { return IsValidKey(KeyID) ? ValueMemory + Slots.GetData()[KeyID].Offset : nullptr; }
	const UBlackboardKeyType* GetKeyTypeObject(FBlackboard::FKey KeyID) const { return IsValidKey(KeyID) ? Slots.GetData()[KeyID].KeyType : nullptr; }

	template<class TDataClass>
	bool IsKeyOfType(FBlackboard::FKey KeyID) const
	{
		return IsValidKey(KeyID) && Slots.GetData()[KeyID].KeyClass == TDataClass::StaticClass();
	}

	// ---- Values ----

	// The key's value; the type's empty value for a missing key or one of another type.
	template<class TDataClass>
	typename TDataClass::FDataType GetValue(FBlackboard::FKey KeyID) const
	{
		if (!IsValidKey(KeyID))
		{
			return TDataClass::InvalidValue;
		}
		const FKeySlot& Slot = Slots.GetData()[KeyID];
		if (Slot.KeyClass != TDataClass::StaticClass())
		{
			return TDataClass::InvalidValue;
		}
		return TDataClass::GetValue(static_cast<const TDataClass*>(Slot.KeyType), ValueMemory + Slot.Offset);
	}
	template<class TDataClass>
	typename TDataClass::FDataType GetValue(const FName& KeyName) const
	{
		return GetValue<TDataClass>(GetKeyID(KeyName));
	}

	// Writes the key's value and tells its observers when it changed. False for a missing key,
	// and (with a warning) for a key of another type or a value the key refuses.
	template<class TDataClass>
	bool SetValue(FBlackboard::FKey KeyID, typename TDataClass::FDataType Value)
	{
		if (!IsValidKey(KeyID))
		{
			return false;
		}
		const FKeySlot& Slot = Slots.GetData()[KeyID];
		if (Slot.KeyClass != TDataClass::StaticClass())
		{
			WarnWrongType(KeyID, TDataClass::StaticClass());
			return false;
		}
		TDataClass* KeyOb = static_cast<TDataClass*>(Slot.KeyType);
		if constexpr (requires { KeyOb->IsValueAllowed(Value); })
		{
			if (!KeyOb->IsValueAllowed(Value))
			{
				WarnRefusedValue(KeyID);
				return false;
			}
		}
		if (TDataClass::SetValue(KeyOb, ValueMemory + Slot.Offset, Value))
		{
			NotifyObservers(KeyID);
		}
		return true;
	}
	template<class TDataClass>
	bool SetValue(const FName& KeyName, typename TDataClass::FDataType Value)
	{
		return SetValue<TDataClass>(GetKeyID(KeyName), Value);
	}

	UObject* GetValueAsObject(const FName& KeyName) const;
	UClass* GetValueAsClass(const FName& KeyName) const;
	uint8 GetValueAsEnum(const FName& KeyName) const;
	int32 GetValueAsInt(const FName& KeyName) const;
	float GetValueAsFloat(const FName& KeyName) const;
	bool GetValueAsBool(const FName& KeyName) const;
	FString GetValueAsString(const FName& KeyName) const;
	FName GetValueAsName(const FName& KeyName) const;
	FVector GetValueAsVector(const FName& KeyName) const;
	FRotator GetValueAsRotator(const FName& KeyName) const;

	UObject* GetValueAsObject(FBlackboard::FKey KeyID) const;
	UClass* GetValueAsClass(FBlackboard::FKey KeyID) const;
	uint8 GetValueAsEnum(FBlackboard::FKey KeyID) const;
	int32 GetValueAsInt(FBlackboard::FKey KeyID) const;
	float GetValueAsFloat(FBlackboard::FKey KeyID) const;
	bool GetValueAsBool(FBlackboard::FKey KeyID) const;
	FString GetValueAsString(FBlackboard::FKey KeyID) const;
	FName GetValueAsName(FBlackboard::FKey KeyID) const;
	FVector GetValueAsVector(FBlackboard::FKey KeyID) const;
	FRotator GetValueAsRotator(FBlackboard::FKey KeyID) const;

	bool SetValueAsObject(const FName& KeyName, UObject* ObjectValue);
	bool SetValueAsClass(const FName& KeyName, UClass* ClassValue);
	bool SetValueAsEnum(const FName& KeyName, uint8 EnumValue);
	bool SetValueAsInt(const FName& KeyName, int32 IntValue);
	bool SetValueAsFloat(const FName& KeyName, float FloatValue);
	bool SetValueAsBool(const FName& KeyName, bool BoolValue);
	bool SetValueAsString(const FName& KeyName, const FString& StringValue);
	bool SetValueAsName(const FName& KeyName, FName NameValue);
	bool SetValueAsVector(const FName& KeyName, FVector VectorValue);
	bool SetValueAsRotator(const FName& KeyName, FRotator VectorValue);

	bool SetValueAsObject(FBlackboard::FKey KeyID, UObject* ObjectValue);
	bool SetValueAsClass(FBlackboard::FKey KeyID, UClass* ClassValue);
	bool SetValueAsEnum(FBlackboard::FKey KeyID, uint8 EnumValue);
	bool SetValueAsInt(FBlackboard::FKey KeyID, int32 IntValue);
	bool SetValueAsFloat(FBlackboard::FKey KeyID, float FloatValue);
	bool SetValueAsBool(FBlackboard::FKey KeyID, bool BoolValue);
	bool SetValueAsString(FBlackboard::FKey KeyID, const FString& StringValue);
	bool SetValueAsName(FBlackboard::FKey KeyID, FName NameValue);
	bool SetValueAsVector(FBlackboard::FKey KeyID, FVector VectorValue);
	bool SetValueAsRotator(FBlackboard::FKey KeyID, FRotator VectorValue);

	// Back to the key's empty value (observers hear of it when there was a value).
	void ClearValue(const FName& KeyName);
	void ClearValue(FBlackboard::FKey KeyID);

	// The vector key holds a valid location.
	bool IsVectorValueSet(const FName& KeyName) const;
	bool IsVectorValueSet(FBlackboard::FKey KeyID) const;

	// Where a vector key or an object key's actor is.
	bool GetLocationFromEntry(FBlackboard::FKey KeyID, FVector& ResultLocation) const;
	bool GetRotationFromEntry(FBlackboard::FKey KeyID, FRotator& ResultRotation) const;

	// Two keys of KeyType compared: Less, Equal, Greater; unordered types answer Equal or
	// NotEqual, and so do keys of another type.
	EBlackboardCompare::Type CompareKeyValues(TSubclassOf<UBlackboardKeyType> KeyType, FBlackboard::FKey KeyA, FBlackboard::FKey KeyB) const;

	// "Key: value" and so on, by Mode; empty for a missing key.
	FString DescribeKeyValue(const FName& KeyName, EBlackboardDescription::Type Mode) const;
	FString DescribeKeyValue(FBlackboard::FKey KeyID, EBlackboardDescription::Type Mode) const;

	// ---- Observers ----

	// ObserverDelegate hears of every change of KeyID until it answers RemoveObserver or is
	// unregistered; NotifyOwner names who to unregister with UnregisterObserversFrom, and
	// an observer whose owner is gone is skipped and dropped.
	FDelegateHandle RegisterObserver(FBlackboard::FKey KeyID, const UObject* NotifyOwner, FOnBlackboardChangeNotification ObserverDelegate);
	void UnregisterObserver(FBlackboard::FKey KeyID, FDelegateHandle ObserverHandle);
	void UnregisterObserversFrom(const UObject* NotifyOwner);
	int32 GetNumObservers(FBlackboard::FKey KeyID) const;

protected:
	struct FKeySlot
	{
		UBlackboardKeyType* KeyType = nullptr;
		UClass* KeyClass = nullptr;
		uint32 Offset = 0;
	};

	struct FObserver
	{
		FDelegateHandle Handle;
		TWeakObjectPtr<const UObject> Owner;
		bool bHasOwner = false;
		FOnBlackboardChangeNotification Delegate;
	};

	// Calls KeyID's observers as they stood when the change happened.
	void NotifyObservers(FBlackboard::FKey KeyID);
	// Drops observers marked while a notification ran.
	void CompactObservers();
	void ReleaseValueMemory();
	void WarnWrongType(FBlackboard::FKey KeyID, const UClass* RequestedType) const;
	void WarnRefusedValue(FBlackboard::FKey KeyID) const;

	UPROPERTY(EditDefaultsOnly, Category = "AI")
	TObjectPtr<UBlackboardData> DefaultBlackboardAsset;

	UPROPERTY(Transient)
	TObjectPtr<UBlackboardData> BlackboardAsset;

	UPROPERTY(Transient)
	TObjectPtr<UBrainComponent> BrainComp;

	TArray<FKeySlot> Slots;
	// Shared so a running handler keeps its observer while others are added or removed.
	TArray<TArray<TSharedPtr<FObserver>>> Observers;
	uint8* ValueMemory = nullptr;
	// Notifications under way; removals wait until the last one ends.
	int32 NotifyDepth = 0;
	bool bObserversToCompact = false;
};
