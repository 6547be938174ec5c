// Content of a story data asset:
// {"Type": "ArticyStoryData", "Objects": [
//   {"Class": "/Script/Game.CorvaneCondition", "Id": "0x0100000000001A2B", "TechnicalName": "Cond_ArmorCheck",
//    "Properties": {"Text": "Armor check", "Expression": {"Expression": "Skill.Armor >= 4"},
//                   "InputPins": [{"Id": "0x0100000000001A2C"}], "Speaker": "0x0100000000000001"}}]}
// Ids are "0x..." hexadecimal or decimal, as strings or whole numbers. An object property given
// as a JSON object gets a new object of the property's class (or of the object's own "Class") and
// its members as properties; arrays of such properties likewise. A missing class or id, or an id
// used twice, leaves that object out; a property that does not fit is reported and skipped.
// "Properties" sets the asset's own properties, as in every content kind.

#include "Content/ContentAssetHandler.h"
#include "Content/ContentPropertyWriter.h"
#include "Content/ContentValue.h"
#include "Objects/ArticyId.h"
#include "Objects/ArticyObject.h"
#include "Objects/ArticyStoryData.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace
{
// The id of a JSON value (a "0x..." or decimal string, or a whole number); false for anything else.
bool ReadId(const FContentValue& Value, FArticyId& OutId)
{
	// Zero reads successfully here, as number or as string. BuildObject therefore tests IsNull
	// itself, while an id property may hold 0 for no object.
	if (Value.IsUnsignedInteger())
	{
		OutId = FArticyId(Value.AsUInt64());
		return true;
	}
	return Value.IsString() && FArticyId::FromString(Value.AsString(), OutId);
}

// Gives an id the shape of its struct, so that the property writer can set it like other struct
// values. Each half has 32 bits and is exact in a double, which a whole 64-bit id need not be:
// 0x0100000000001A2B becomes High 16777216 and Low 6699.
FContentValue MakeIdValue(const FArticyId& Id)
{
	FContentValue Fields = FContentValue::MakeObject();
	Fields.Add(TEXT("Low"), FContentValue::MakeNumber(double(Id.Low), true));
	Fields.Add(TEXT("High"), FContentValue::MakeNumber(double(Id.High), true));
	return Fields;
}

// Accepts a null Property, since CastField passes null through; ApplyProperties relies on this for
// keys that name no property.
bool IsIdProperty(const FProperty* Property)
{
	const FStructProperty* Struct = CastField<FStructProperty>(Property);
	return Struct && Struct->Struct == FArticyId::StaticStruct();
}

class FArticyStoryDataContentHandler : public IContentAssetHandler
{
public:
	// Returns the asset even when Objects is missing or malformed. Errors go to Context, and one
	// bad entry does not stop the entries after it.
	UObject* BuildAsset(FContentLoadContext& Context, const FContentValue& Document) override
	{
		UArticyStoryData* Asset = NewObject<UArticyStoryData>(Context.GetPackage(), FName(*Context.GetAssetName()), RF_Public | RF_Standalone);
		if (const FContentValue* Properties = Document.Find(TEXT("Properties")))
		{
			FContentPropertyWriter(Context).ApplyToObject(Asset, *Properties, TEXT("Properties"), {TEXT("Objects")});
		}
		const FContentValue* Objects = Document.Find(TEXT("Objects"));
		// A missing Objects is a valid empty asset and reports nothing; only a value of another
		// type is an error.
		if (!Objects)
		{
			return Asset;
		}
		if (!Objects->IsArray())
		{
			Context.AddError(TEXT("Objects"), FString::Printf(TEXT("expected an array of story objects, got %s"), Objects->DescribeType()));
			return Asset;
		}
		// Maps each accepted id to the path of the entry that took it, so that a duplicate's
		// message can name the earlier one. The first entry in file order wins.
		TMap<FArticyId, FString> Seen;
		for (int32 Index = 0; Index < Objects->Num(); ++Index)
		{
			BuildObject(Context, *Asset, (*Objects)[Index], Index, Seen);
		}
		return Asset;
	}

	FString GetAssetClassPath(const FContentValue& /*Document*/) const override
	{
		return TEXT("/Script/ArticyRuntime.ArticyStoryData");
	}

private:
	// Checks run from shape to class to id, and nothing is created until all have passed, so a
	// refused entry leaves no half-built object in the asset.
	static void BuildObject(FContentLoadContext& Context, UArticyStoryData& Asset, const FContentValue& Entry, int32 Index, TMap<FArticyId, FString>& Seen)
	{
		const FString TechnicalName = Entry.GetString(TEXT("TechnicalName"));
		// Error paths carry the index and, if there is one, the name, such as "Objects[3]
		// (Cond_ArmorCheck)".
		const FString Path = TechnicalName.IsEmpty() ? FString::Printf(TEXT("Objects[%d]"), Index)
													 : FString::Printf(TEXT("Objects[%d] (%s)"), Index, *TechnicalName);
		if (!Entry.IsObject())
		{
			Context.AddError(Path, FString::Printf(TEXT("expected a story object, got %s; the object is left out"), Entry.DescribeType()));
			return;
		}
		FString Problem;
		UClass* Class = FContentLoadContext::ResolveClass(Entry.GetString(TEXT("Class")), UArticyObject::StaticClass(), Problem);
		if (!Class)
		{
			Context.AddError(Path + TEXT(".Class"), Problem + TEXT("; the object is left out"));
			return;
		}
		FArticyId Id;
		const FContentValue* IdValue = Entry.Find(TEXT("Id"));
		if (!IdValue || !ReadId(*IdValue, Id) || Id.IsNull())
		{
			Context.AddError(Path + TEXT(".Id"), TEXT("expected a story object id (\"0x...\" or a whole number, not 0); the object is left out"));
			return;
		}
		if (const FString* Earlier = Seen.Find(Id))
		{
			Context.AddError(Path + TEXT(".Id"), FString::Printf(TEXT("id %s is already used by %s; the object is left out"), *Id.ToString(), **Earlier));
			return;
		}
		// Claimed only after the class and id checks, so an entry refused for its class does not
		// block a later one with the same id.
		Seen.Add(Id, Path);

		const FName ObjectName = TechnicalName.IsEmpty() ? FName(*FString::Printf(TEXT("Object_%s"), *Id.ToString())) : FName(*TechnicalName);
		// NewObject with a name already taken in the same outer would reuse that object, hence the
		// unique name. The object name can therefore differ from the technical name; look objects
		// up by id or GetTechnicalName, not by object name.
		UArticyObject* Object = NewObject<UArticyObject>(&Asset, Class, MakeUniqueObjectName(&Asset, Class, ObjectName), RF_Public);
		Object->InitializeStoryObject(Id, TechnicalName.IsEmpty() ? FName() : FName(*TechnicalName));
		if (const FContentValue* Properties = Entry.Find(TEXT("Properties")))
		{
			// Runs after InitializeStoryObject, so the object has its identity before nested
			// objects are created inside it. Property errors do not remove the object from the
			// asset.
			ApplyProperties(Context, Object, *Properties, Path + TEXT(".Properties"));
		}
		Asset.Objects.Add(Object);
	}

	// Sets Properties on Target in file order: inline objects and ids here, the rest through the writer.
	static void ApplyProperties(FContentLoadContext& Context, UObject* Target, const FContentValue& Properties, const FString& Path)
	{
		if (!Properties.IsObject())
		{
			Context.AddError(Path, FString::Printf(TEXT("expected an object of property values, got %s"), Properties.DescribeType()));
			return;
		}
		FContentPropertyWriter Writer(Context);
		// Hands the writer one member at a time, wrapped in an object of its own, which keeps file
		// order between values set here and values set by the writer.
		const auto Write = [&](const FString& Key, const FContentValue& Value)
		{
			FContentValue Member = FContentValue::MakeObject();
			Member.Add(Key, Value);
			Writer.ApplyToObject(Target, Member, Path);
		};
		for (int32 Index = 0; Index < Properties.Num(); ++Index)
		{
			const FString& Key = Properties.GetKey(Index);
			const FContentValue& Value = Properties[Index];
			const FString ValuePath = Path + TEXT(".") + Key;
			// Null for an unknown key. The casts below then give null too, and the key falls
			// through to the last Write.
			FProperty* Property = Target->GetClass()->FindPropertyByName(FName(*Key));
			const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property);
			const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
			const FObjectProperty* ElementObjectProperty = ArrayProperty ? CastField<FObjectProperty>(ArrayProperty->Inner) : nullptr;
			// Only a JSON object makes a new inline object; a value of another type for an object
			// property goes on to the writer.
			if (ObjectProperty && Value.IsObject())
			{
				if (UObject* Inline = BuildInlineObject(Context, Target, ObjectProperty->GetPropertyClass(), Key, Value, ValuePath))
				{
					ObjectProperty->SetObjectPropertyValue_InContainer(Target, Inline);
				}
				// Also reached when the build failed: the error is already reported and the
				// property keeps its earlier value.
				continue;
			}
			if (ElementObjectProperty && Value.IsArray())
			{
				FScriptArrayHelper Array(ArrayProperty, ArrayProperty->ContainerPtrToValuePtr<void>(Target));
				// The file's array replaces whatever the class defaults put there; it does not
				// append.
				Array.EmptyValues();
				for (int32 Element = 0; Element < Value.Num(); ++Element)
				{
					const FString ElementPath = FString::Printf(TEXT("%s[%d]"), *ValuePath, Element);
					UObject* Inline = Value[Element].IsObject()
						? BuildInlineObject(Context, Target, ElementObjectProperty->GetPropertyClass(), Key, Value[Element], ElementPath)
						: nullptr;
					if (!Value[Element].IsObject())
					{
						Context.AddError(ElementPath, FString::Printf(TEXT("expected an object, got %s"), Value[Element].DescribeType()));
					}
					// Failed elements leave no null gap: of three elements with a bad second one,
					// the array gets two, while error paths still count by position in the file.
					if (Inline)
					{
						const int32 NewIndex = Array.AddValue();
						ElementObjectProperty->SetObjectPropertyValue(Array.GetRawPtr(NewIndex), Inline);
					}
				}
				continue;
			}
			FArticyId Id;
			if (IsIdProperty(Property) && ReadId(Value, Id))
			{
				Write(Key, MakeIdValue(Id));
				continue;
			}
			if (ArrayProperty && IsIdProperty(ArrayProperty->Inner) && Value.IsArray())
			{
				FContentValue Ids = FContentValue::MakeArray();
				for (int32 Element = 0; Element < Value.Num(); ++Element)
				{
					// Elements that do not read as ids are passed on unchanged, so the writer
					// meets the original value at its original position.
					Ids.Add(ReadId(Value[Element], Id) ? MakeIdValue(Id) : Value[Element]);
				}
				Write(Key, Ids);
				continue;
			}
			Write(Key, Value);
		}
	}

	// Creates the object for one nested JSON object and fills it through ApplyProperties, which
	// calls back here for deeper nesting. Returns null after reporting an error, and callers then
	// leave the value out.
	static UObject* BuildInlineObject(FContentLoadContext& Context, UObject* Outer, UClass* PropertyClass, const FString& Key, const FContentValue& Value,
		const FString& Path)
	{
		UClass* Class = PropertyClass;
		if (const FContentValue* ClassValue = Value.Find(TEXT("Class")))
		{
			FString Problem;
			// PropertyClass is passed as the base for the named class, because the result is
			// stored in a property of that type. A Class that is not a string leaves Problem empty
			// and gets the general message below.
			Class = ClassValue->IsString() ? FContentLoadContext::ResolveClass(ClassValue->AsString(), PropertyClass, Problem) : nullptr;
			if (!Class)
			{
				Context.AddError(Path + TEXT(".Class"), Problem.IsEmpty() ? FString(TEXT("expected a class path")) : Problem);
				return nullptr;
			}
		}
		if (!Class || Class->HasAnyClassFlags(CLASS_Abstract))
		{
			Context.AddError(Path, TEXT("no class to make the object of"));
			return nullptr;
		}
		// Target is the outer, so a pin belongs to its node and the node to the asset. The key is
		// the base name, and array elements share it, so it has to be made unique.
		UObject* Inline = NewObject<UObject>(Outer, Class, MakeUniqueObjectName(Outer, Class, FName(*Key)));
		FContentValue Members = FContentValue::MakeObject();
		for (int32 Index = 0; Index < Value.Num(); ++Index)
		{
			// Class chose the type and is not a property, so it must not reach ApplyProperties.
			// Case is ignored, as it is in FName property lookup.
			if (!Value.GetKey(Index).Equals(TEXT("Class"), ESearchCase::IgnoreCase))
			{
				Members.Add(Value.GetKey(Index), Value[Index]);
			}
		}
		// Only story objects treat Id specially; on other inline objects, such as a preview image
		// or a script, it stays an ordinary member.
		if (UArticyObject* StoryObject = Cast<UArticyObject>(Inline))
		{
			// Pins and other nested story objects carry ids of their own.
			FArticyId Id;
			if (const FContentValue* IdValue = Members.Find(TEXT("Id")); IdValue && ReadId(*IdValue, Id))
			{
				StoryObject->InitializeStoryObject(Id, FName());
			}
			// Id has been dealt with above and is taken out, so the property pass does not handle
			// it a second time.
			FContentValue WithoutId = FContentValue::MakeObject();
			for (int32 Index = 0; Index < Members.Num(); ++Index)
			{
				if (!Members.GetKey(Index).Equals(TEXT("Id"), ESearchCase::IgnoreCase))
				{
					WithoutId.Add(Members.GetKey(Index), Members[Index]);
				}
			}
			Members = WithoutId;
		}
		ApplyProperties(Context, Inline, Members, Path);
		return Inline;
	}
};

// The initializer registers the handler when the module's statics are constructed; the bool exists
// only to run it. The name must equal the "Type" in the JSON. One handler instance is registered,
// and it has no fields, so nothing carries over between assets.
const bool bHandlerRegistered = []()
{
	FContentAssetTypeRegistry::Get().RegisterHandler(FName(TEXT("ArticyStoryData")), MakeShared<FArticyStoryDataContentHandler>());
	return true;
}();
}
