/*
 * Decides whether a reflected property may be written from class defaults, a placed instance or an
 * event graph, and names the reason when it may not. The property's flags are reduced to the bits
 * that matter and matched against one of two constant tables, one for edit specifiers and one for
 * Blueprint specifiers. CanWrite and CanWriteThrough share the lookup and the refusal text and
 * differ only in which set of contexts of the matched row they consult.
 */
#include "UObject/PropertyWriteRule.h"
#include "UObject/Property.h"

namespace
{
	// Each context is one bit at the position of its enumerator, so a rule can hold a set of
	// contexts in a uint8; this works for enumerator values 0 to 7.
	constexpr uint8 Defaults = 1u << static_cast<uint8>(EPropertyWriteContext::ClassDefaults);
	constexpr uint8 Instances = 1u << static_cast<uint8>(EPropertyWriteContext::PlacedInstance);
	constexpr uint8 Graphs = 1u << static_cast<uint8>(EPropertyWriteContext::EventGraph);

	const EPropertyFlags EditMask = CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance | CPF_DisableEditOnTemplate;
	const EPropertyFlags BlueprintMask = CPF_BlueprintVisible | CPF_BlueprintReadOnly;

	// The last two columns are the contexts that may write and those that may see. VisibleAnywhere
	// has 0 and Defaults | Instances: shown in both places, written from neither.
	const FPropertySpecifierRule EditRules[] = {
		{TEXT("EditAnywhere"), CPF_Edit, Defaults | Instances, Defaults | Instances},
		{TEXT("EditDefaultsOnly"), CPF_Edit | CPF_DisableEditOnInstance, Defaults, Defaults},
		{TEXT("EditInstanceOnly"), CPF_Edit | CPF_DisableEditOnTemplate, Instances, Instances},
		{TEXT("VisibleAnywhere"), CPF_Edit | CPF_EditConst, 0, Defaults | Instances},
		{TEXT("VisibleDefaultsOnly"), CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance, 0, Defaults},
		{TEXT("VisibleInstanceOnly"), CPF_Edit | CPF_EditConst | CPF_DisableEditOnTemplate, 0, Instances},
	};

	const FPropertySpecifierRule BlueprintRules[] = {
		{TEXT("BlueprintReadWrite"), CPF_BlueprintVisible, Graphs, Graphs},
		{TEXT("BlueprintReadOnly"), CPF_BlueprintVisible | CPF_BlueprintReadOnly, 0, Graphs},
	};

	template <size_t N>
	const FPropertySpecifierRule* FindRule(const FPropertySpecifierRule (&Rules)[N], const FProperty& Property, EPropertyFlags Mask)
	{
		const EPropertyFlags Flags = Property.GetPropertyFlags() & Mask;
		for (const FPropertySpecifierRule& Rule : Rules)
		{
			// Equality, not a subset test: plain CPF_Edit is contained in each edit row but
			// selects only EditAnywhere. CPF_Edit with both disable bits equals no row and yields
			// null.
			if (Rule.Flags == Flags)
			{
				return &Rule;
			}
		}
		return nullptr;
	}

	const FPropertySpecifierRule* FindRuleFor(const FProperty& Property, EPropertyWriteContext Context)
	{
		return Context == EPropertyWriteContext::EventGraph ? FindBlueprintSpecifierRule(Property) : FindEditSpecifierRule(Property);
	}

	FString Refusal(const FProperty& Property, EPropertyWriteContext Context, const FPropertySpecifierRule* Rule)
	{
		// A matched rule is reported by its specifier, since that is what forbids the access; the
		// other texts cover the ways of having no rule.
		const TCHAR* Why = Rule ? Rule->Specifier
			: Context == EPropertyWriteContext::EventGraph ? TEXT("not Blueprint-visible")
			: Property.HasAnyPropertyFlags(CPF_Edit)		   ? TEXT("no edit specifier matches its flags")
														   : TEXT("no Edit specifier");
		return FString::Printf(TEXT("not writable from %s: %s"), LexToString(Context), Why);
	}
}

const TCHAR* LexToString(EPropertyWriteContext Context)
{
	switch (Context)
	{
	case EPropertyWriteContext::ClassDefaults:
		return TEXT("class defaults");
	case EPropertyWriteContext::PlacedInstance:
		return TEXT("placed instances");
	case EPropertyWriteContext::EventGraph:
		return TEXT("event graphs");
	}
	return TEXT("?");
}

const FPropertySpecifierRule* FindEditSpecifierRule(const FProperty& Property)
{
	return Property.HasAnyPropertyFlags(CPF_Edit) ? FindRule(EditRules, Property, EditMask) : nullptr;
}

const FPropertySpecifierRule* FindBlueprintSpecifierRule(const FProperty& Property)
{
	return Property.HasAnyPropertyFlags(CPF_BlueprintVisible) ? FindRule(BlueprintRules, Property, BlueprintMask) : nullptr;
}

bool CanWrite(const FProperty& Property, EPropertyWriteContext Context, FString* OutReason)
{
	const FPropertySpecifierRule* Rule = FindRuleFor(Property, Context);
	if (Rule && Rule->IsWritableIn(Context))
	{
		return true;
	}
	if (OutReason)
	{
		*OutReason = Refusal(Property, Context, Rule);
	}
	return false;
}

bool CanWriteThrough(const FProperty& Property, EPropertyWriteContext Context, FString* OutReason)
{
	const FPropertySpecifierRule* Rule = FindRuleFor(Property, Context);
	// Visibility is enough here: for BlueprintReadOnly in an event graph CanWrite refuses, while
	// this passes.
	if (Rule && Rule->IsVisibleIn(Context))
	{
		return true;
	}
	if (OutReason)
	{
		*OutReason = Refusal(Property, Context, Rule);
	}
	return false;
}
