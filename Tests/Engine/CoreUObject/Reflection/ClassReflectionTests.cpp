// Classes, structs, enums and property descriptions made from the annotated test types.

#include "Logging/ScopedLogCapture.h"
#include "ReflectionTestObjects.h"
#include "Templates/Casts.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

TEST(ClassReflection, ParentChainNamesAndCasts)
{
	UClass* Derived = UTestDerived::StaticClass();
	UClass* Base = UTestBase::StaticClass();
	EXPECT_EQ(Derived->GetSuperClass(), Base);
	EXPECT_EQ(Base->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Derived->IsChildOf(Base));
	EXPECT_TRUE(Derived->IsChildOf(UObject::StaticClass()));
	// The test is directional: a parent is not a child of its own subclass.
	EXPECT_FALSE(Base->IsChildOf(Derived));
	EXPECT_FALSE(Derived->IsChildOf(UTestAbstract::StaticClass()));
	// Reflected names drop the C++ prefix. GetCppName gives it back, and paths use the short form.
	EXPECT_EQ(Derived->GetName(), TEXT("TestDerived"));
	EXPECT_EQ(Derived->GetCppName(), TEXT("UTestDerived"));
	EXPECT_EQ(Derived->GetPathName(), TEXT("/Script/CoreUObjectReflectionTests.TestDerived"));
	EXPECT_EQ(Derived->GetModuleName(), TEXT("CoreUObjectReflectionTests"));
	EXPECT_EQ(UObject::StaticClass()->GetPathName(), TEXT("/Script/CoreUObject.Object"));
	// A class is itself an object, whose class is UClass.
	EXPECT_EQ(Derived->GetClass(), UClass::StaticClass());
	EXPECT_TRUE(Derived->HasAnyClassFlags(CLASS_Native));
	EXPECT_EQ(Base->GetMetaData(TEXT("ShortTooltip")), TEXT("base of the test hierarchy"));

	UTestDerived* Object = NewObject<UTestDerived>();
	UObject* AsObject = Object;
	EXPECT_EQ(Cast<UTestBase>(AsObject), Object);
	// The object really is a UTestBase, so there is no UTestDerived to cast down to, and the
	// result is null.
	EXPECT_EQ(Cast<UTestDerived>(NewObject<UTestBase>()), nullptr);
	// ExactCast accepts no subclasses: the object is a UTestDerived, so asking for UTestBase fails
	// although Cast succeeds.
	EXPECT_EQ(ExactCast<UTestBase>(AsObject), nullptr);
	EXPECT_EQ(CastChecked<UTestDerived>(AsObject), Object);
	EXPECT_TRUE(Object->IsA<UTestBase>());
}

TEST(ClassReflection, InterfacesAreFoundThroughTheClass)
{
	UTestDerived* Object = NewObject<UTestDerived>();
	UTestBase* Plain = NewObject<UTestBase>();
	EXPECT_TRUE(UTestGreeter::StaticClass()->HasAnyClassFlags(CLASS_Interface));
	EXPECT_TRUE(Object->Implements<UTestGreeter>());
	// Either half of the interface pair can be named, the reflected UTestGreeter or the C++
	// ITestGreeter.
	EXPECT_TRUE(Object->Implements<ITestGreeter>());
	EXPECT_FALSE(Plain->Implements<UTestGreeter>());
	ITestGreeter* Greeter = Cast<ITestGreeter>(Object);
	ASSERT_NE(Greeter, nullptr);
	// The interface is a separate base of the object, so its address may differ from the object's.
	// The run-time cast must arrive at the same pointer as the compiler's own conversion.
	EXPECT_EQ(static_cast<ITestGreeter*>(Object), Greeter);
	EXPECT_EQ(Greeter->_getUObject(), Object);
	// The way back works too: from an interface pointer to the object that implements it.
	EXPECT_EQ(Cast<UTestDerived>(Greeter), Object);
	EXPECT_EQ(Cast<ITestGreeter>(Plain), nullptr);

	TScriptInterface<ITestGreeter> Script(Object);
	EXPECT_EQ(Script.GetObject(), Object);
	EXPECT_EQ(Script.GetInterface(), Greeter);
	TScriptInterface<ITestGreeter> NotImplemented(Plain);
	// The wrapper was given a valid object, but it tests false because that object doesn't
	// implement the interface.
	EXPECT_FALSE(NotImplemented);
}

TEST(ClassReflection, AbstractClassesAreNotInstantiated)
{
	FScopedLogCapture Log;
	EXPECT_EQ(NewObject<UTestAbstract>(), nullptr);
	EXPECT_TRUE(Log.Contains(TEXT("abstract class TestAbstract")));
	// Being abstract blocks NewObject only. The class still has a default object.
	EXPECT_NE(UTestAbstract::StaticClass()->GetDefaultObject(), nullptr);
}

TEST(ClassReflection, PropertyKindsFlagsAndMetadata)
{
	// Pairs a property name with the exact property class expected for it. Inherited names may be
	// listed too, since the lookup also searches parent classes.
	struct FKindCase
	{
		const TCHAR* Name;
		FFieldClass* Kind;
	};
	const FKindCase Cases[] = {
		{TEXT("bPlain"), FBoolProperty::StaticClass()},
		{TEXT("bBitA"), FBoolProperty::StaticClass()},
		{TEXT("I8"), FInt8Property::StaticClass()},
		{TEXT("I16"), FInt16Property::StaticClass()},
		{TEXT("I32"), FIntProperty::StaticClass()},
		{TEXT("I64"), FInt64Property::StaticClass()},
		{TEXT("U8"), FByteProperty::StaticClass()},
		{TEXT("U16"), FUInt16Property::StaticClass()},
		{TEXT("U32"), FUInt32Property::StaticClass()},
		{TEXT("U64"), FUInt64Property::StaticClass()},
		{TEXT("F"), FFloatProperty::StaticClass()},
		{TEXT("D"), FDoubleProperty::StaticClass()},
		{TEXT("Mood"), FEnumProperty::StaticClass()},
		{TEXT("Legacy"), FByteProperty::StaticClass()},
		{TEXT("Name"), FNameProperty::StaticClass()},
		{TEXT("Str"), FStrProperty::StaticClass()},
		{TEXT("Text"), FTextProperty::StaticClass()},
		{TEXT("Outer"), FStructProperty::StaticClass()},
		{TEXT("Vec"), FStructProperty::StaticClass()},
		{TEXT("Items"), FArrayProperty::StaticClass()},
		{TEXT("Scores"), FMapProperty::StaticClass()},
		{TEXT("Tags"), FSetProperty::StaticClass()},
		{TEXT("RawRef"), FObjectProperty::StaticClass()},
		{TEXT("Ptr"), FObjectProperty::StaticClass()},
		{TEXT("AnyClass"), FClassProperty::StaticClass()},
		{TEXT("BaseClass"), FClassProperty::StaticClass()},
		{TEXT("Greeter"), FInterfaceProperty::StaticClass()},
		{TEXT("Weak"), FWeakObjectProperty::StaticClass()},
		{TEXT("Soft"), FSoftObjectProperty::StaticClass()},
		{TEXT("SoftClass"), FSoftClassProperty::StaticClass()},
		{TEXT("SoftPath"), FStructProperty::StaticClass()},
		{TEXT("Health"), FIntProperty::StaticClass()},
	};
	UClass* Class = UTestDerived::StaticClass();
	for (const FKindCase& Case : Cases)
	{
		FProperty* Property = Class->FindPropertyByName(FName(Case.Name));
		// Stops the test on a missing name, because the next line would dereference null.
		ASSERT_NE(Property, nullptr) << Case.Name;
		// The comparison is for the same class, not a parent, so an FClassProperty would not pass
		// for an FObjectProperty.
		EXPECT_EQ(Property->GetClass(), Case.Kind) << Case.Name;
	}

	FProperty* Health = Class->FindPropertyByName(TEXT("Health"));
	EXPECT_TRUE(Health->HasAllPropertyFlags(CPF_Edit | CPF_SaveGame));
	EXPECT_EQ(Health->GetMetaData(TEXT("ClampMin")), TEXT("0"));
	EXPECT_EQ(Health->GetMetaData(TEXT("Category")), TEXT("Stats"));
	EXPECT_EQ(Health->GetDisplayNameText().ToString(), TEXT("Hit Points"));
	// Health was looked up on UTestDerived, but its owner is the class that declares it.
	EXPECT_EQ(Health->GetOwnerClass(), UTestBase::StaticClass());
	EXPECT_TRUE(Class->FindPropertyByName(TEXT("Label"))->HasAnyPropertyFlags(CPF_Transient));
	EXPECT_EQ(Class->FindPropertyByName(TEXT("EditorOnlyValue")), nullptr);
	// A fixed-size array is one property with an ArrayDim of 3, unlike Items, which is an
	// FArrayProperty.
	EXPECT_EQ(Class->FindPropertyByName(TEXT("Fixed"))->ArrayDim, 3);
	// HealCalls is an ordinary C++ member without a property, so reflection doesn't find it.
	EXPECT_EQ(Class->FindPropertyByName(TEXT("HealCalls")), nullptr);

	EXPECT_EQ(CastField<FEnumProperty>(Class->FindPropertyByName(TEXT("Mood")))->GetEnum(), StaticEnum<ETestMood>());
	// A byte property can carry an enum. That is what sets Legacy apart from U8, since both have
	// the same kind in the table above.
	EXPECT_EQ(CastField<FByteProperty>(Class->FindPropertyByName(TEXT("Legacy")))->Enum, StaticEnum<ETestLegacy::Type>());
	EXPECT_EQ(CastField<FStructProperty>(Class->FindPropertyByName(TEXT("Outer")))->Struct, FTestOuter::StaticStruct());
	EXPECT_EQ(CastField<FStructProperty>(Class->FindPropertyByName(TEXT("Vec")))->Struct, TBaseStructure<FVector>::Get());
	EXPECT_EQ(CastField<FObjectProperty>(Class->FindPropertyByName(TEXT("Ptr")))->GetPropertyClass(), UTestBase::StaticClass());
	// For a class reference, the meta class is the base that the referenced class must derive
	// from.
	EXPECT_EQ(CastField<FClassProperty>(Class->FindPropertyByName(TEXT("BaseClass")))->GetMetaClass(), UTestBase::StaticClass());
	EXPECT_EQ(CastField<FInterfaceProperty>(Class->FindPropertyByName(TEXT("Greeter")))->GetInterfaceClass(), UTestGreeter::StaticClass());
	FMapProperty* Scores = CastField<FMapProperty>(Class->FindPropertyByName(TEXT("Scores")));
	// Map keys and values are described by properties of their own, held by the map property.
	EXPECT_TRUE(Scores->KeyProp->IsA<FNameProperty>());
	EXPECT_TRUE(Scores->ValueProp->IsA<FIntProperty>());

	// Own properties first in the class's declaration order, inherited ones before them.
	TArray<FString> Names;
	// The default walk includes the parent: Health and Label come from UTestBase, then
	// UTestDerived's own begin with bPlain.
	for (TFieldIterator<FProperty> It(Class); It; ++It)
	{
		Names.Add(It->GetName());
	}
	ASSERT_GE(Names.Num(), 4);
	EXPECT_EQ(Names[0], TEXT("Health"));
	EXPECT_EQ(Names[1], TEXT("Label"));
	EXPECT_EQ(Names[2], TEXT("bPlain"));
	int32 OwnCount = 0;
	for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		++OwnCount;
	}
	// Leaving out the parent drops exactly those two inherited properties.
	EXPECT_EQ(OwnCount, Names.Num() - 2);
}

TEST(ClassReflection, ScriptStructsDescribeTheirCppType)
{
	UScriptStruct* Outer = FTestOuter::StaticStruct();
	EXPECT_EQ(Outer->GetName(), TEXT("TestOuter"));
	EXPECT_EQ(Outer->GetStructureSize(), int32(sizeof(FTestOuter)));
	// The default instance holds the values that the C++ member initializers give, such as 3 for
	// Count.
	const FTestOuter* Defaults = static_cast<const FTestOuter*>(Outer->GetDefaultInstance());
	EXPECT_EQ(Defaults->Inner.Count, 3);
	EXPECT_EQ(Defaults->Offset, FVector(1.0, 2.0, 3.0));

	FTestOuter A;
	FTestOuter B;
	// The comparison goes by property values, so two separately built structs with equal contents
	// match.
	EXPECT_TRUE(Outer->CompareScriptStruct(&A, &B));
	B.Inner.Values.Add(4);
	// The difference lies in an array inside a nested struct, so the comparison has to go down
	// through both.
	EXPECT_FALSE(Outer->CompareScriptStruct(&A, &B));
	// The destination comes first: A takes over B's contents, including the one array element.
	Outer->CopyScriptStruct(&A, &B);
	EXPECT_EQ(A.Inner.Values.Num(), 1);
	EXPECT_EQ(FTestInner::StaticStruct()->FindPropertyByName(TEXT("Count"))->GetMetaData(TEXT("ClampMin")), TEXT("0"));
}

// Index and value are different things here: the entries 0 to 3 are Calm, Angry, Sleepy and
// ETestMood_MAX, with the values 0, 5, 6 and 7.
TEST(ClassReflection, EnumNamesValuesAndDisplayNames)
{
	UEnum* Mood = StaticEnum<ETestMood>();
	ASSERT_NE(Mood, nullptr);
	EXPECT_EQ(Mood->GetName(), TEXT("ETestMood"));
	EXPECT_EQ(Mood->GetCppForm(), UEnum::ECppForm::EnumClass);
	// The count includes the MAX entry, so three usable enumerators give 4.
	EXPECT_EQ(Mood->NumEnums(), 4);
	EXPECT_EQ(Mood->GetNameByIndex(0), FName(TEXT("ETestMood::Calm")));
	EXPECT_EQ(Mood->GetNameStringByIndex(3), TEXT("ETestMood_MAX"));
	// MAX is one above the highest value: Sleepy is 6, so MAX is 7.
	EXPECT_EQ(Mood->GetValueByIndex(3), 7);
	EXPECT_EQ(Mood->GetMaxEnumValue(), 7);
	EXPECT_EQ(Mood->GetNameByValue(5), FName(TEXT("ETestMood::Angry")));
	// The string forms leave out the enum prefix that the FName forms carry.
	EXPECT_EQ(Mood->GetNameStringByValue(6), TEXT("Sleepy"));
	EXPECT_EQ(Mood->GetValueByNameString(TEXT("Sleepy")), 6);
	// Lookups by name accept the short and the prefixed spelling.
	EXPECT_EQ(Mood->GetValueByNameString(TEXT("ETestMood::Sleepy")), 6);
	EXPECT_EQ(Mood->GetValueByName(FName(TEXT("Angry"))), 5);
	// An unknown name gives INDEX_NONE, which is -1, so a caller can't tell it from an enumerator
	// whose value really is -1.
	EXPECT_EQ(Mood->GetValueByNameString(TEXT("Furious")), INDEX_NONE);
	EXPECT_EQ(Mood->GetIndexByValue(6), 2);
	EXPECT_EQ(Mood->GetDisplayNameTextByValue(0).ToString(), TEXT("Very Calm"));
	// Angry is shown under its own name, while Calm has a display name that differs from it.
	EXPECT_EQ(Mood->GetDisplayNameTextByValue(5).ToString(), TEXT("Angry"));
	EXPECT_TRUE(Mood->HasMetaData(TEXT("DisplayName"), 0));
	EXPECT_EQ(UEnum::GetValueAsString(ETestMood::Sleepy), TEXT("ETestMood::Sleepy"));
	EXPECT_EQ(UEnum::GetDisplayValueAsText(ETestMood::Calm).ToString(), TEXT("Very Calm"));

	UEnum* Legacy = StaticEnum<ETestLegacy::Type>();
	ASSERT_NE(Legacy, nullptr);
	EXPECT_EQ(Legacy->GetCppForm(), UEnum::ECppForm::Namespaced);
	EXPECT_EQ(Legacy->GetNameByValue(1), FName(TEXT("ETestLegacy::Second")));
	EXPECT_EQ(Legacy->GetValueByNameString(TEXT("Third")), 2);
	// The TEnumAsByte wrapper leads to the same UEnum as the enum it wraps.
	EXPECT_EQ(StaticEnum<TEnumAsByte<ETestLegacy::Type>>(), Legacy);

	UEnum* Plain = StaticEnum<ETestPlain>();
	ASSERT_NE(Plain, nullptr);
	// An unscoped enum has no prefix on its entries, so the name is just TP_High.
	EXPECT_EQ(Plain->GetNameStringByValue(1), TEXT("TP_High"));
	// The MAX entry comes last, so it sits at the count minus 1.
	EXPECT_EQ(Plain->GetNameStringByIndex(Plain->NumEnums() - 1), TEXT("TP_MAX"));
}

TEST(ClassReflection, StructInheritanceLegacyBodiesAndRpcs)
{
	UScriptStruct* Derived = FTestDerivedStruct::StaticStruct();
	EXPECT_EQ(Derived->GetSuperStruct(), FTestInner::StaticStruct());
	EXPECT_TRUE(Derived->IsChildOf(FTestInner::StaticStruct()));
	// Count is declared in FTestInner and is found through the child struct.
	EXPECT_NE(Derived->FindPropertyByName(TEXT("Count")), nullptr);
	FTestDerivedStruct Value;
	FString Text;
	// With no defaults to compare against, every property is written, even those that still hold
	// their initial value. The parent's Count comes first.
	FStructProperty::ExportStructText(Text, Derived, &Value, nullptr, 0);
	EXPECT_EQ(Text, TEXT("(Count=3,Values=(),Label=\"\",Extra=0.500000)"));

	UTestLegacy* Legacy = NewObject<UTestLegacy>();
	EXPECT_EQ(Legacy->Legacy, 5);
	Legacy->ServerPing(3);
	// The validation refuses -1 before the body runs, so Pings keeps the 3 from the call before.
	Legacy->ServerPing(-1);
	EXPECT_EQ(Legacy->Pings, 3) << "a call its validation rejects does not run";
	EXPECT_TRUE(Legacy->FindFunction(TEXT("ServerPing"))->HasAllFunctionFlags(FUNC_Net | FUNC_NetServer | FUNC_NetReliable));
	EXPECT_TRUE(UTestLegacyGreeter::StaticClass()->HasAnyClassFlags(CLASS_Interface));
	EXPECT_EQ(ITestLegacyGreeter::Execute_Count(Legacy), 0);
}
