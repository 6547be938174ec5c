#include "BehaviorTree/BlackboardComponent.h"

#include "AITypes.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Bool.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Class.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Enum.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Float.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Int.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Name.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Rotator.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_String.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BlackboardData.h"
#include "BrainComponent.h"
#include "GameFramework/Actor.h"

#include <new>

namespace BlackboardComponentPrivate
{
// Every value starts on this boundary or its key type's own, whichever is larger.
constexpr uint32 MinValueAlignment = 4;
constexpr std::align_val_t BlockAlignment{16};

uint32 AlignUp(uint32 Value, uint32 Alignment)
{
	return (Value + Alignment - 1) & ~(Alignment - 1);
}
}

UBlackboardComponent::UBlackboardComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bWantsInitializeComponent = true;
}

UBlackboardComponent::~UBlackboardComponent()
{
	ReleaseValueMemory();
}

void UBlackboardComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (BlackboardAsset == nullptr && DefaultBlackboardAsset != nullptr)
	{
		InitializeBlackboard(*DefaultBlackboardAsset);
	}
	if (BrainComp == nullptr && GetOwner() != nullptr)
	{
		if (UBrainComponent* Brain = GetOwner()->FindComponentByClass<UBrainComponent>())
		{
			CacheBrainComponent(*Brain);
		}
	}
}

void UBlackboardComponent::BeginDestroy()
{
	ReleaseValueMemory();
	Super::BeginDestroy();
}

void UBlackboardComponent::CacheBrainComponent(UBrainComponent& BrainComponent)
{
	BrainComp = &BrainComponent;
}

void UBlackboardComponent::ReleaseValueMemory()
{
	if (ValueMemory != nullptr)
	{
		for (const FKeySlot& Slot : Slots)
		{
			Slot.KeyType->FreeMemory(ValueMemory + Slot.Offset);
		}
		::operator delete[](ValueMemory, BlackboardComponentPrivate::BlockAlignment);
		ValueMemory = nullptr;
	}
	Slots.Reset();
	Observers.Reset();
}

bool UBlackboardComponent::InitializeBlackboard(UBlackboardData& NewAsset)
{
	using namespace BlackboardComponentPrivate;
	NewAsset.UpdateParentKeys();
	const int32 NumKeys = NewAsset.GetNumKeys();
	if (NumKeys >= int32(FBlackboard::InvalidKey))
	{
		UE_LOG(LogBlackboard, Error, TEXT("%s: %s has %d keys, more than a blackboard holds"), *GetAIObjectName(GetOwner()), *NewAsset.GetName(), NumKeys);
		return false;
	}
	for (FBlackboard::FKey KeyID = 0; KeyID < NumKeys; ++KeyID)
	{
		if (NewAsset.GetKey(KeyID)->KeyType == nullptr)
		{
			UE_LOG(LogBlackboard, Error, TEXT("%s: key %s of %s has no type"), *GetAIObjectName(GetOwner()), *NewAsset.GetKeyName(KeyID).ToString(), *NewAsset.GetName());
			return false;
		}
	}

	// Observers belong to the old layout; they go with it.
	ReleaseValueMemory();
	BlackboardAsset = &NewAsset;

	uint32 Size = 0;
	Slots.SetNum(NumKeys);
	for (FBlackboard::FKey KeyID = 0; KeyID < NumKeys; ++KeyID)
	{
		UBlackboardKeyType* KeyType = NewAsset.GetKey(KeyID)->KeyType;
		const uint32 Alignment = FMath::Max<uint32>(MinValueAlignment, KeyType->GetValueAlignment());
		Size = AlignUp(Size, Alignment);
		Slots[KeyID] = FKeySlot{KeyType, KeyType->GetClass(), Size};
		Size += KeyType->GetValueSize();
	}
	ValueMemory = static_cast<uint8*>(::operator new[](FMath::Max<uint32>(Size, 1u), BlockAlignment));
	for (const FKeySlot& Slot : Slots)
	{
		Slot.KeyType->InitializeMemory(ValueMemory + Slot.Offset);
	}
	Observers.SetNum(NumKeys);
	return true;
}

bool UBlackboardComponent::IsCompatibleWith(const UBlackboardData* TestAsset) const
{
	return BlackboardAsset != nullptr && TestAsset != nullptr && (BlackboardAsset == TestAsset || BlackboardAsset->IsChildOf(*TestAsset));
}

FBlackboard::FKey UBlackboardComponent::GetKeyID(const FName& KeyName) const
{
	return BlackboardAsset != nullptr ? BlackboardAsset->GetKeyID(KeyName) : FBlackboard::InvalidKey;
}

FName UBlackboardComponent::GetKeyName(FBlackboard::FKey KeyID) const
{
	return BlackboardAsset != nullptr ? BlackboardAsset->GetKeyName(KeyID) : NAME_None;
}

TSubclassOf<UBlackboardKeyType> UBlackboardComponent::GetKeyType(FBlackboard::FKey KeyID) const
{
	return IsValidKey(KeyID) ? Slots[KeyID].KeyClass : nullptr;
}

void UBlackboardComponent::WarnWrongType(FBlackboard::FKey KeyID, const UClass* RequestedType) const
{
	UE_LOG(LogBlackboard, Warning, TEXT("%s: key %s is of type %s, not %s; the value is left as it was"), *GetAIObjectName(GetOwner()),
		*GetKeyName(KeyID).ToString(), *Slots[KeyID].KeyClass->GetName(), *RequestedType->GetName());
}

void UBlackboardComponent::WarnRefusedValue(FBlackboard::FKey KeyID) const
{
	UE_LOG(LogBlackboard, Warning, TEXT("%s: key %s refuses a value outside its base class %s"), *GetAIObjectName(GetOwner()), *GetKeyName(KeyID).ToString(),
		*Slots[KeyID].KeyType->DescribeSelf());
}

// ---- Typed values ----

#define BLACKBOARD_VALUE_ACCESSORS(TypeName, KeyClass, ValueType, ParamType) \
	ValueType UBlackboardComponent::GetValueAs##TypeName(const FName& KeyName) const { return GetValue<KeyClass>(GetKeyID(KeyName)); } \
	ValueType UBlackboardComponent::GetValueAs##TypeName(FBlackboard::FKey KeyID) const { return GetValue<KeyClass>(KeyID); } \
	bool UBlackboardComponent::SetValueAs##TypeName(const FName& KeyName, ParamType Value) { return SetValue<KeyClass>(GetKeyID(KeyName), Value); } \
	bool UBlackboardComponent::SetValueAs##TypeName(FBlackboard::FKey KeyID, ParamType Value) { return SetValue<KeyClass>(KeyID, Value); }

BLACKBOARD_VALUE_ACCESSORS(Object, UBlackboardKeyType_Object, UObject*, UObject*)
BLACKBOARD_VALUE_ACCESSORS(Class, UBlackboardKeyType_Class, UClass*, UClass*)
BLACKBOARD_VALUE_ACCESSORS(Enum, UBlackboardKeyType_Enum, uint8, uint8)
BLACKBOARD_VALUE_ACCESSORS(Int, UBlackboardKeyType_Int, int32, int32)
BLACKBOARD_VALUE_ACCESSORS(Float, UBlackboardKeyType_Float, float, float)
BLACKBOARD_VALUE_ACCESSORS(Bool, UBlackboardKeyType_Bool, bool, bool)
BLACKBOARD_VALUE_ACCESSORS(String, UBlackboardKeyType_String, FString, const FString&)
BLACKBOARD_VALUE_ACCESSORS(Name, UBlackboardKeyType_Name, FName, FName)
BLACKBOARD_VALUE_ACCESSORS(Vector, UBlackboardKeyType_Vector, FVector, FVector)
BLACKBOARD_VALUE_ACCESSORS(Rotator, UBlackboardKeyType_Rotator, FRotator, FRotator)

#undef BLACKBOARD_VALUE_ACCESSORS

void UBlackboardComponent::ClearValue(const FName& KeyName)
{
	ClearValue(GetKeyID(KeyName));
}

void UBlackboardComponent::ClearValue(FBlackboard::FKey KeyID)
{
	if (!IsValidKey(KeyID))
	{
		return;
	}
	const FKeySlot& Slot = Slots[KeyID];
	if (Slot.KeyType->Clear(ValueMemory + Slot.Offset))
	{
		NotifyObservers(KeyID);
	}
}

bool UBlackboardComponent::IsVectorValueSet(const FName& KeyName) const
{
	return IsVectorValueSet(GetKeyID(KeyName));
}

bool UBlackboardComponent::IsVectorValueSet(FBlackboard::FKey KeyID) const
{
	return FAISystem::IsValidLocation(GetValue<UBlackboardKeyType_Vector>(KeyID));
}

bool UBlackboardComponent::GetLocationFromEntry(FBlackboard::FKey KeyID, FVector& ResultLocation) const
{
	return IsValidKey(KeyID) && Slots[KeyID].KeyType->GetLocation(GetKeyRawData(KeyID), ResultLocation);
}

bool UBlackboardComponent::GetRotationFromEntry(FBlackboard::FKey KeyID, FRotator& ResultRotation) const
{
	return IsValidKey(KeyID) && Slots[KeyID].KeyType->GetRotation(GetKeyRawData(KeyID), ResultRotation);
}

EBlackboardCompare::Type UBlackboardComponent::CompareKeyValues(TSubclassOf<UBlackboardKeyType> KeyType, FBlackboard::FKey KeyA, FBlackboard::FKey KeyB) const
{
	if (!IsValidKey(KeyA) || !IsValidKey(KeyB) || Slots[KeyA].KeyClass != KeyType.Get() || Slots[KeyB].KeyClass != KeyType.Get())
	{
		return EBlackboardCompare::NotEqual;
	}
	return Slots[KeyA].KeyType->CompareValues(GetKeyRawData(KeyA), GetKeyRawData(KeyB));
}

FString UBlackboardComponent::DescribeKeyValue(const FName& KeyName, EBlackboardDescription::Type Mode) const
{
	return DescribeKeyValue(GetKeyID(KeyName), Mode);
}

FString UBlackboardComponent::DescribeKeyValue(FBlackboard::FKey KeyID, EBlackboardDescription::Type Mode) const
{
	if (!IsValidKey(KeyID))
	{
		return FString();
	}
	const UBlackboardKeyType* KeyType = Slots[KeyID].KeyType;
	const FString Value = KeyType->DescribeValue(GetKeyRawData(KeyID));
	const FString KeyName = GetKeyName(KeyID).ToString();
	switch (Mode)
	{
	case EBlackboardDescription::OnlyValue:
		return Value;
	case EBlackboardDescription::KeyWithValue:
		return FString::Printf(TEXT("%s: %s"), *KeyName, *Value);
	case EBlackboardDescription::DetailedKeyWithValue:
	case EBlackboardDescription::Full:
	default:
	{
		FString TypeName = KeyType->GetClass()->GetName();
		TypeName.RemoveFromStart(TEXT("BlackboardKeyType_"));
		const FString Self = KeyType->DescribeSelf();
		const FString TypeText = Self.IsEmpty() ? TypeName : FString::Printf(TEXT("%s/%s"), *TypeName, *Self);
		return FString::Printf(TEXT("%s [%s]: %s"), *KeyName, *TypeText, *Value);
	}
	}
}

// ---- Observers ----

FDelegateHandle UBlackboardComponent::RegisterObserver(FBlackboard::FKey KeyID, const UObject* NotifyOwner, FOnBlackboardChangeNotification ObserverDelegate)
{
	if (!IsValidKey(KeyID) || !ObserverDelegate.IsBound())
	{
		return FDelegateHandle();
	}
	TSharedPtr<FObserver> Observer = MakeShared<FObserver>();
	Observer->Handle = ObserverDelegate.GetHandle();
	Observer->Owner = NotifyOwner;
	Observer->bHasOwner = NotifyOwner != nullptr;
	Observer->Delegate = MoveTemp(ObserverDelegate);
	Observers[KeyID].Add(Observer);
	return Observer->Handle;
}

void UBlackboardComponent::UnregisterObserver(FBlackboard::FKey KeyID, FDelegateHandle ObserverHandle)
{
	if (!IsValidKey(KeyID) || !ObserverHandle.IsValid())
	{
		return;
	}
	for (const TSharedPtr<FObserver>& Observer : Observers[KeyID])
	{
		if (Observer->Handle == ObserverHandle)
		{
			Observer->Handle.Reset();
			bObserversToCompact = true;
		}
	}
	CompactObservers();
}

void UBlackboardComponent::UnregisterObserversFrom(const UObject* NotifyOwner)
{
	if (NotifyOwner == nullptr)
	{
		return;
	}
	for (TArray<TSharedPtr<FObserver>>& KeyObservers : Observers)
	{
		for (const TSharedPtr<FObserver>& Observer : KeyObservers)
		{
			if (Observer->bHasOwner && Observer->Owner.Get() == NotifyOwner)
			{
				Observer->Handle.Reset();
				bObserversToCompact = true;
			}
		}
	}
	CompactObservers();
}

int32 UBlackboardComponent::GetNumObservers(FBlackboard::FKey KeyID) const
{
	int32 Count = 0;
	if (IsValidKey(KeyID))
	{
		for (const TSharedPtr<FObserver>& Observer : Observers[KeyID])
		{
			Count += Observer->Handle.IsValid() ? 1 : 0;
		}
	}
	return Count;
}

void UBlackboardComponent::CompactObservers()
{
	if (NotifyDepth > 0 || !bObserversToCompact)
	{
		return;
	}
	bObserversToCompact = false;
	for (TArray<TSharedPtr<FObserver>>& KeyObservers : Observers)
	{
		KeyObservers.RemoveAll([](const TSharedPtr<FObserver>& Observer) { return !Observer->Handle.IsValid(); });
	}
}

void UBlackboardComponent::NotifyObservers(FBlackboard::FKey KeyID)
{
	// Observers added by a handler wait for the next change; removed ones are marked, not erased,
	// so the indices stay put while handlers run.
	const int32 NumToNotify = Observers[KeyID].Num();
	if (NumToNotify == 0)
	{
		return;
	}
	++NotifyDepth;
	for (int32 Index = 0; Index < NumToNotify; ++Index)
	{
		// Held here: a handler may add observers and move the array.
		const TSharedPtr<FObserver> Observer = Observers[KeyID][Index];
		if (!Observer->Handle.IsValid())
		{
			continue;
		}
		if (Observer->bHasOwner && !Observer->Owner.IsValid())
		{
			Observer->Handle.Reset();
			bObserversToCompact = true;
			continue;
		}
		const EBlackboardNotificationResult Result = Observer->Delegate.IsBound() ? Observer->Delegate.Execute(*this, KeyID) : EBlackboardNotificationResult::RemoveObserver;
		if (Result == EBlackboardNotificationResult::RemoveObserver)
		{
			Observer->Handle.Reset();
			bObserversToCompact = true;
		}
	}
	--NotifyDepth;
	CompactObservers();
}
