<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FileSizeText</name>
    <message numerus="yes">
        <source>%1 байта</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 байт</source>
        <translation>
            <numerusform>%1 byte</numerusform>
            <numerusform>%1 bytes</numerusform>
        </translation>
    </message>
    <message>
        <source>КиБ</source>
        <translation>KiB</translation>
    </message>
    <message>
        <source>МиБ</source>
        <translation>MiB</translation>
    </message>
    <message>
        <source>ГиБ</source>
        <translation>GiB</translation>
    </message>
    <message>
        <source>ТиБ</source>
        <translation>TiB</translation>
    </message>
    <message>
        <source>ПиБ</source>
        <translation>PiB</translation>
    </message>
    <message>
        <source>ЭиБ</source>
        <translation>EiB</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Имя продукта</source>
        <translation>Product name</translation>
    </message>
    <message>
        <source>Марвесто</source>
        <translation>Marvesto</translation>
    </message>
    <message>
        <source>Версия</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Автор</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Команда Марвесто</source>
        <translation>The Marvesto team</translation>
    </message>
    <message>
        <source>Программа для расчёт параметров вольтметров на PIC16F676/688 версий 4 и 5</source>
        <translation>A program that works out the parameters of PIC16F676/688 voltmeters, firmware 4 and 5</translation>
    </message>
    <message>
        <source>Сайт разработчика</source>
        <translation>Developer&apos;s site</translation>
    </message>
    <message>
        <source>Обратная связь</source>
        <translation>Feedback</translation>
    </message>
    <message>
        <source>через сайт</source>
        <translation>through the site</translation>
    </message>
</context>
<context>
    <name>TCalibrationGroup</name>
    <message>
        <source>Калибровка по показаниям</source>
        <translation>Calibration from readings</translation>
    </message>
    <message>
        <source>Показывает</source>
        <translation>Shows</translation>
    </message>
    <message>
        <source>Должно быть</source>
        <translation>Should be</translation>
    </message>
    <message>
        <source>Применить</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>вторая точка<byte value="xd"/>
по желанию</source>
        <translation>second point<byte value="xd"/>
(optional)</translation>
    </message>
    <message>
        <source>Новые A, B и C по показаниям вольтметра и образцового прибора, затем расчёт блока</source>
        <translation>New A, B and C from the voltmeter&apos;s readings against a trusted meter, then the block is calculated</translation>
    </message>
    <message>
        <source>Что показывает вольтметр, без точки: 49,3 — это 493</source>
        <translation>What the voltmeter shows, without the point: 49.3 is 493</translation>
    </message>
    <message>
        <source>Что показывает образцовый прибор при том же напряжении, без точки</source>
        <translation>What a trusted meter reads at the same voltage, without the point</translation>
    </message>
    <message>
        <source>Вторая точка, по желанию: показание вольтметра при другом напряжении</source>
        <translation>Second point, optional: the voltmeter&apos;s reading at another voltage</translation>
    </message>
    <message>
        <source>Вторая точка, по желанию: показание образцового прибора</source>
        <translation>Second point, optional: the trusted meter&apos;s reading</translation>
    </message>
    <message>
        <source>Всё равно применить?</source>
        <translation>Apply it all the same?</translation>
    </message>
</context>
<context>
    <name>TDisplayModelButton</name>
    <message>
        <source>Как будет показывать</source>
        <translation>How it will display</translation>
    </message>
    <message>
        <source>Что покажет индикатор с этими значениями при скачке входа, медленном изменении и шуме</source>
        <translation>What the display will show with these values for a step of the input, a slow change and noise</translation>
    </message>
</context>
<context>
    <name>TDisplayModelPlot</name>
    <message>
        <source>значение формулы</source>
        <translation>formula value</translation>
    </message>
    <message>
        <source>показание</source>
        <translation>shown</translation>
    </message>
    <message>
        <source>усреднённое</source>
        <translation>averaged</translation>
    </message>
    <message>
        <source>полоса шага ± %1</source>
        <translation>step band ± %1</translation>
    </message>
    <message>
        <source>без скругления</source>
        <translation>without smoothing</translation>
    </message>
    <message>
        <source>перепад больше %1: K %2</source>
        <translation>jump above %1: K %2</translation>
    </message>
    <message>
        <source>мигает</source>
        <translation>blinking</translation>
    </message>
    <message>
        <source>обновления</source>
        <translation>updates</translation>
    </message>
    <message>
        <source>на индикаторе</source>
        <translation>on the display</translation>
    </message>
</context>
<context>
    <name>TDisplayModelWindow</name>
    <message>
        <source>Толстая линия — что покажет индикатор, бледная — он же без скругления, точки — значение формулы для каждого X: промежуток между линиями и есть действие K, K больших перепадов и шага. Тонкая линия — усреднённое значение: показание меняется, лишь когда оно выходит из зелёной полосы шага, а треугольники на оси отмечают обновления, где перепад больше порога и действует K больших перепадов.</source>
        <translation>The thick line is what the display will show, the pale one the same without smoothing, the dots the formula&apos;s value for each X: the gap between the lines is what K, the large-jump K and the step do. The thin line is the averaged value: the reading changes only when it leaves the green band of the step, and the triangles on the axis mark the updates where the jump is above the threshold and the large-jump K acts.</translation>
    </message>
    <message>
        <source>Прошивка 4 показывает значение формулы (точки) на каждом обновлении, без усреднения и шага. Затенены обновления, когда индикатор мигает: показание ниже нижней границы мигания или выше верхней.</source>
        <translation>Firmware 4 shows the formula&apos;s value (the dots) on every update, without smoothing: no K, no step. The updates on which the display blinks are shaded: the reading is below the lower blink bound or above the upper one.</translation>
    </message>
    <message>
        <source>Как будет показывать</source>
        <translation>How it will display</translation>
    </message>
    <message>
        <source>Прошивка</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>Сигнал</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>большой скачок от X0 к X1</source>
        <translation>large step from X0 to X1</translation>
    </message>
    <message>
        <source>малый скачок к X1 (%1 отсчётов, 2 % шкалы)</source>
        <translation>small step to X1 (%1 counts, 2% of the scale)</translation>
    </message>
    <message>
        <source>медленное изменение от X0 к X1 за %1 обновлений</source>
        <translation>slow change from X0 to X1 over %1 updates</translation>
    </message>
    <message>
        <source>только шум у X1</source>
        <translation>noise alone at X1</translation>
    </message>
    <message>
        <source>после %1 обновлений;</source>
        <translation>after %1 updates;</translation>
    </message>
    <message>
        <source>шум ±</source>
        <translation>noise ±</translation>
    </message>
    <message>
        <source>Скругление прошивки 5</source>
        <translation>Smoothing of firmware 5</translation>
    </message>
    <message>
        <source>Прошивка 4 (PIC16F676) не скругляет: ячейки 16–23 блока она не читает.</source>
        <translation>Firmware 4 (PIC16F676) does not smooth: it does not read cells 16–23 of the block.</translation>
    </message>
    <message>
        <source>K больших перепадов: %1 при перепаде больше %2</source>
        <translation>K for large jumps: %1 when the jump is above %2</translation>
    </message>
    <message>
        <source>шаг: %1</source>
        <translation>step: %1</translation>
    </message>
    <message>
        <source>%1 X</source>
        <comment>the noise&apos;s unit, after its number</comment>
        <translation>%1 of X</translation>
    </message>
</context>
<context>
    <name>TDividerDialog</name>
    <message>
        <source>Подбор резисторов делителя</source>
        <translation>Divider resistors</translation>
    </message>
    <message>
        <source>Ряд R1 и R2</source>
        <translation>Series of R1 and R2</translation>
    </message>
    <message>
        <source>E12, допуск 5 %</source>
        <translation>E12, tolerance 5%</translation>
    </message>
    <message>
        <source>E24, допуск 5 %</source>
        <translation>E24, tolerance 5%</translation>
    </message>
    <message>
        <source>E96, допуск 1 %</source>
        <translation>E96, tolerance 1%</translation>
    </message>
    <message>
        <source>Части R1</source>
        <translation>Parts of R1</translation>
    </message>
    <message>
        <source>Скопировать в буфер</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Напряжение взято из загруженного блока: его A, B, C при X = 1023 показывают %1 В</source>
        <translation>Voltage taken from the loaded block: its A, B, C show %1 V at X = 1023</translation>
    </message>
    <message>
        <source>Напряжение взято из загруженного блока, но его формула не даёт полной шкалы</source>
        <translation>Voltage taken from the loaded block, but its formula gives no full scale</translation>
    </message>
    <message>
        <source>Формула индикатора</source>
        <translation>Display formula</translation>
    </message>
    <message>
        <source>Взять формулу</source>
        <translation>Take the formula</translation>
    </message>
    <message>
        <source>Поставить эти A, B и C в поля главного окна и рассчитать блок</source>
        <translation>Put these A, B and C into the main window&apos;s fields and calculate the block</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Список деталей</source>
        <translation>Parts list</translation>
    </message>
    <message>
        <source>Скопировать список</source>
        <translation>Copy the list</translation>
    </message>
    <message>
        <source>Список деталей текстом, столбцами, для магазина</source>
        <translation>The parts list as text in columns, for the shop</translation>
    </message>
    <message>
        <source>Нет напряжения, для которого её найти</source>
        <translation>No voltage to find it for</translation>
    </message>
    <message>
        <source>A = %1, B = %2, C = %3
при X = 1023: %4</source>
        <translation>A = %1, B = %2, C = %3
at X = 1023: %4</translation>
    </message>
    <message>
        <source>Лист сборки (PDF)…</source>
        <translation>Build sheet (PDF)…</translation>
    </message>
    <message>
        <source>Страница A4 для сборки: схема с номиналами, список деталей, формула, блок параметров полей и настройка R3</source>
        <translation>An A4 page for the bench: the schematic with its values, the parts list, the formula, the block of the fields and how to set R3</translation>
    </message>
    <message>
        <source>Лист сборки</source>
        <translation>Build sheet</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>лист сборки %1 В.pdf</source>
        <translation>build sheet %1 V.pdf</translation>
    </message>
    <message>
        <source>Записано: %1</source>
        <translation>Written: %1</translation>
    </message>
    <message>
        <source>и мигание на %1: выше шкалы</source>
        <translation>and blinking at %1: above the scale</translation>
    </message>
    <message>
        <source>Выше полной шкалы индикатор показывает те же %1. С верхней границей мигания %2 он на них мигает: знак, что вход выше шкалы</source>
        <translation>Above full scale the display shows the same %1. With the blink range&apos;s high bound at %2 it blinks there: a sign that the input is above the scale</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>TFirmwareFileGroup</name>
    <message>
        <source>Файл для программатора</source>
        <translation>File for the programmer</translation>
    </message>
    <message>
        <source>Сохранить EEPROM (.hex)…</source>
        <translation>Save EEPROM (.hex)…</translation>
    </message>
    <message>
        <source>Вставить в прошивку…</source>
        <translation>Put into firmware…</translation>
    </message>
    <message>
        <source>Загрузить из файла…</source>
        <translation>Load from file…</translation>
    </message>
    <message>
        <source>Блок занимает ячейки EEPROM 0–23. Загрузить можно файл .hex или текст, сохранённый кнопкой «Сохранить»; файл можно и перетащить в окно.</source>
        <translation>The block takes EEPROM cells 0–23. You can load a .hex file or a text saved with “Save”; you can also drag the file onto the window.</translation>
    </message>
    <message>
        <source>Сохранить EEPROM</source>
        <translation>Save EEPROM</translation>
    </message>
    <message>
        <source>Записано</source>
        <translation>Written</translation>
    </message>
    <message>
        <source>Прошивка, в которую вставить блок</source>
        <translation>Firmware to put the block into</translation>
    </message>
    <message>
        <source>Сохранить прошивку с блоком</source>
        <translation>Save the firmware with the block</translation>
    </message>
    <message>
        <source>Загрузить блок из файла</source>
        <translation>Load a block from a file</translation>
    </message>
    <message>
        <source>Все файлы (*);;Intel HEX или текст блока (*.hex *.txt)</source>
        <translation>All files (*);;Intel HEX or block text (*.hex *.txt)</translation>
    </message>
    <message>
        <source>Загружено</source>
        <translation>Loaded</translation>
    </message>
    <message>
        <source>Записать блок в файл Intel HEX с данными EEPROM (ячейки 0–23) для программатора</source>
        <translation>Write the block into an Intel HEX file of EEPROM data (cells 0–23) for the programmer</translation>
    </message>
    <message>
        <source>Вставить блок в EEPROM прошивки и сохранить её копию с блоком для программатора</source>
        <translation>Put the block into a firmware&apos;s EEPROM and save a copy of it with the block for the programmer</translation>
    </message>
    <message>
        <source>Прочитать блок из файла .hex или текста кнопки «Сохранить» и заполнить поля</source>
        <translation>Read a block from a .hex file or a text saved with “Save” and fill in the fields</translation>
    </message>
    <message>
        <source>Прошивка не сможет правильно работать с таким блоком. Всё равно записать?</source>
        <translation>The firmware cannot work properly with this block. Write it anyway?</translation>
    </message>
    <message>
        <source>Записать блок как есть? «Нет» — значения прошивки 4: обновление %1, ячейки 16–23 как в файле.</source>
        <translation>Write the block as it is? “No”: firmware 4’s values, update %1, cells 16–23 as in the file.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Ячейки 16–23 в файле стёрты (FF), как у прошивки 4 версии на PIC16F676. Округление оставлено выключенным.</source>
        <translation>Cells 16–23 in the file are erased (FF), as in firmware 4 on the PIC16F676. Smoothing is left off.</translation>
    </message>
    <message>
        <source>Использовать</source>
        <translation>Use</translation>
    </message>
    <message>
        <source>Расчёт параметров вольтметров на PIC16F676/688 версий 4 и 5</source>
        <translation>Parameters of PIC16F676/688 voltmeters, firmware 4 and 5</translation>
    </message>
    <message>
        <source>Напряжение</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Обновление и мигание</source>
        <translation>Update and blinking</translation>
    </message>
    <message>
        <source>Округление (5 версия PIC16F688)</source>
        <translation>Smoothing (firmware 5, PIC16F688)</translation>
    </message>
    <message>
        <source>Скачать</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Значения</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Максимальное входное напряжение</source>
        <translation>Maximum input voltage</translation>
    </message>
    <message>
        <source>Даны приблизительные номиналы!</source>
        <translation>The values are approximate!</translation>
    </message>
    <message>
        <source>Подобрать резисторы…</source>
        <translation>Choose resistors…</translation>
    </message>
    <message>
        <source>Формула</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Обновление </source>
        <translation>Update period </translation>
    </message>
    <message>
        <source>циклов</source>
        <translation>cycles</translation>
    </message>
    <message>
        <source>Для 5 версии на PIC16F688 (с усреднением) - рекомендованное <byte value="xd"/>
значение 200<byte value="xd"/>
Для 4 версии на PIC16F676 (без усреднения) - рекомендованное <byte value="xd"/>
значение 1000 (более редкое обновление)</source>
        <translation>For firmware 5 on the PIC16F688 (with smoothing) the recommended <byte value="xd"/>
value is 200<byte value="xd"/>
For firmware 4 on the PIC16F676 (no smoothing) the recommended <byte value="xd"/>
value is 1000 (less frequent updates)</translation>
    </message>
    <message>
        <source>Мигание</source>
        <translation>Blinking</translation>
    </message>
    <message>
        <source>&lt; [значение] &lt;</source>
        <translation>&lt; [value] &lt;</translation>
    </message>
    <message>
        <source>Нужно указать значение, отображаемое на индикаторе, без точек.</source>
        <translation>Enter the value as the display shows it, without points.</translation>
    </message>
    <message>
        <source>Индикатор мигает после обновления значений, т.е. скорость мигания зависит от частоты обновления.</source>
        <translation>The display blinks after each update, i.e. the blink rate depends on the update rate.</translation>
    </message>
    <message>
        <source>Пропорциональное</source>
        <translation>Proportional</translation>
    </message>
    <message>
        <source>Коэффициент</source>
        <translation>Coefficient</translation>
    </message>
    <message>
        <source>Коэффициент влияния значения нового измерения на выводимый <byte value="xd"/>
результат. Усреднение показаний.<byte value="xd"/>
Display = Display * (1-K) + New * K                   (от 0,001 до 1,000)<byte value="xd"/>
Чем больше коэффициент, тем быстрее установиться значение, <byte value="xd"/>
чем меньше, тем сильнее фильтрация от помех.</source>
        <translation>How much a new measurement weighs in the displayed <byte value="xd"/>
result. Smoothing of the readings.<byte value="xd"/>
Display = Display * (1-K) + New * K               (from 0.001 to 1.000)<byte value="xd"/>
The larger the coefficient, the faster the value settles, <byte value="xd"/>
the smaller, the stronger the filtering of noise.</translation>
    </message>
    <message>
        <source>Пропорциональное для больших перепадов</source>
        <translation>Proportional for large jumps</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Тоже, что и пропорциональное усреднение, <byte value="xd"/>
но используется при изменении значения <byte value="xd"/>
больше чем [Шаг].<byte value="xd"/>
Вольтметр быстрее отобразит значение при <byte value="xd"/>
резком скачке показаний, но при сильных <byte value="xd"/>
помехах бесполезен.</source>
        <translation>The same as proportional smoothing, <byte value="xd"/>
but used when the value changes <byte value="xd"/>
by more than [Step].<byte value="xd"/>
The voltmeter shows the value sooner <byte value="xd"/>
on a sudden jump of the readings, but <byte value="xd"/>
is of no use with strong noise.</translation>
    </message>
    <message>
        <source>Ступенчатое</source>
        <translation>Stepped</translation>
    </message>
    <message>
        <source>[Шаг] - ступень, которую должно превысить изменение измеряемого <byte value="xd"/>
и усредненного значения перед выводом на дисплей.</source>
        <translation>[Step] - the step that the change of the measured and averaged <byte value="xd"/>
value must exceed before it goes to the display.</translation>
    </message>
    <message>
        <source>Скачать прошивки вольтметров можно по следующим ссылкам:</source>
        <translation>The voltmeters&apos; firmware can be downloaded from these links:</translation>
    </message>
    <message>
        <source>Для 5 версии вольтметра, <byte value="xd"/>
на микроконтроллере PIC16F688</source>
        <translation>For voltmeter firmware 5, <byte value="xd"/>
on the PIC16F688 microcontroller</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Скопировать в буфер</source>
        <translation>Copy to clipboard</translation>
    </message>
    <message>
        <source>Скопировано: %1</source>
        <translation>Copied: %1</translation>
    </message>
    <message>
        <source>R1, R2 и R3 из стандартных рядов для максимального напряжения, с проверкой мощности, напряжения и допусков</source>
        <translation>R1, R2 and R3 from the standard series for the maximum voltage, with power, voltage and tolerances checked</translation>
    </message>
    <message>
        <source>Поля изменены: нажмите «Рассчитать»</source>
        <translation>Fields changed: press “Calculate”</translation>
    </message>
    <message>
        <source>Значения рассчитаны для прежних полей: нажмите «Рассчитать»</source>
        <translation>The values were calculated for the earlier fields: press “Calculate”</translation>
    </message>
    <message>
        <source>Файл «%1» уже существует.
Заменить его?</source>
        <translation>The file “%1” already exists.
Replace it?</translation>
    </message>
    <message>
        <source>A, B и C в полях даны калибровкой по показаниям. Заменить их формулой индикатора? Калибровка будет потеряна.</source>
        <translation>A, B and C in the fields come from a calibration by readings. Replace them with the display&apos;s formula? The calibration will be lost.</translation>
    </message>
</context>
<context>
    <name>TPatchPreviewDialog</name>
    <message>
        <source>Вставить в прошивку</source>
        <translation>Insert into firmware</translation>
    </message>
    <message>
        <source>%1
Будет записано в %2</source>
        <translation>%1
To be written to %2</translation>
    </message>
    <message>
        <source>Ячейка</source>
        <translation>Cell</translation>
    </message>
    <message>
        <source>Сейчас в файле</source>
        <translation>Now in the file</translation>
    </message>
    <message>
        <source>Будет</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Поле</source>
        <translation>Field</translation>
    </message>
    <message>
        <source> (отмечены жирным и «*»)</source>
        <translation> (marked in bold and “*”)</translation>
    </message>
    <message>
        <source>Записать</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TScaleLabel</name>
    <message>
        <source>Взять формулу индикатора</source>
        <translation>Take the display formula</translation>
    </message>
    <message>
        <source>A и B, при которых индикатор покажет само напряжение из поля, и расчёт</source>
        <translation>The A and B with which the display shows the voltage of the field itself, then the calculation</translation>
    </message>
</context>
</TS>
