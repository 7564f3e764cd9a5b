program Sets;
uses SysUtils;
type
  TDay = (Mon, Tue, Wed, Thu, Fri, Sat, Sun);
  TDays = set of TDay;
  TChars = set of Char;
var
  work, weekend, all, none: TDays;
  d: TDay;
  vowels: TChars;
  s, t: String;
  i: Integer;
  digits: set of Byte;

function Show(x: TDays): String;
var d: TDay;
begin
  Result := '';
  for d := Mon to Sun do
    if d in x then Result := Result + IntToStr(Ord(d));
  Result := '[' + Result + ']';
end;

begin
  work := [Mon..Fri];
  weekend := [Sat, Sun];
  all := work + weekend;
  none := [];
  Writeln(Show(work) + Show(weekend) + Show(all) + Show(none));
  Writeln(Show(all - [Tue, Thu]) + Show(work * [Fri, Sat]));
  Include(none, Wed);
  Include(none, Sun);
  Exclude(work, Mon);
  Writeln(Show(none) + Show(work));
  if work <= all then Writeln('subset');
  if not (all <= work) then Writeln('not subset');
  if weekend = [Sun, Sat] then Writeln('equal');
  if work <> all then Writeln('different');
  d := Wed;
  if d in work then Writeln('midweek');
  vowels := ['a', 'e', 'i', 'o', 'u'];
  s := 'programming language';
  t := '';
  for i := 1 to Length(s) do
    if s[i] in vowels then t := t + s[i];
  Writeln(t);
  digits := [];
  for i := 0 to 20 do
    if i mod 3 = 0 then Include(digits, i);
  t := '';
  for i := 0 to 20 do
    if i in digits then t := t + IntToStr(i) + ' ';
  Writeln(t);
  i := 200;
  if i in [100..255] then Writeln('high byte');
  if not (5 in [i, i + 1]) then Writeln('dynamic set');
end.
